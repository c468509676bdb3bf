#include "model/FilterDescription.h"
#include "model/FilterRecord.h"
#include "model/FilterValueRanges.h"
#include "model/FilterViews.h"
#include "model/FiltersEnum.h"

#include <QFileInfo>
#include <QSet>
#include <QtTest>

#include <array>
#include <cmath>
#include <cstring>
#include <functional>

using namespace FilterDescription;

namespace {

// A record whose every value and text differs from every other, NaN and infinities included,
// so a view that drops, moves or rounds one is seen.
SFilterRecord Distinct(int32_t id)
{
    SFilterRecord record;
    record.Id = id;
    record.ValueCount = 32;
    record.TextCount = 16;
    for (int i = 0; i < SFilterRecord::MaxValues; ++i)
        record.Values[i] = i * 1.25 - 7.3;
    record.Values[1] = std::nan("");
    record.Values[3] = -INFINITY;
    record.Values[5] = 4294967295.0;
    for (int i = 0; i < SFilterRecord::MaxTexts; ++i)
        record.Texts[i] = QStringLiteral("text %1").arg(i);
    return record;
}

bool SameRecord(const SFilterRecord& a, const SFilterRecord& b)
{
    if (std::memcmp(a.Values, b.Values, sizeof a.Values) != 0)
        return false;
    for (int i = 0; i < SFilterRecord::MaxTexts; ++i) {
        if (a.Texts[i] != b.Texts[i])
            return false;
    }
    return a.Id == b.Id && a.ValueCount == b.ValueCount && a.TextCount == b.TextCount;
}

using Copy = std::function<void(const SFilterRecord&, SFilterRecord&)>;

template <typename View>
Copy Through()
{
    return [](const SFilterRecord& from, SFilterRecord& to) { View::Read(from).Write(to); };
}

}

Q_DECLARE_METATYPE(Copy)

class tst_FilterDescription : public QObject
{
    Q_OBJECT

private slots:
    void catalogueIsDescribed();
    void valuesFitTheRecord_data();
    void valuesFitTheRecord();
    void viewsRoundTrip_data();
    void viewsRoundTrip();
    void markViewsMatch_data();
    void markViewsMatch();
    void everyStoredValueDescribed();
    void defaultRecord_data();
    void defaultRecord();
    void drawsColour();
    void onPhoto();
    void refusedRanges();
    void scaledLengths_data();
    void scaledLengths();
    void scaledLengthsKeepTheRest();
    void unknownFilter();
};

void tst_FilterDescription::catalogueIsDescribed()
{
    CFiltersEnum* catalogue = CFiltersEnum::GetInstance();
    catalogue->Rows.clear();
    catalogue->GenerateList();
    QCOMPARE(All().size(), catalogue->Rows.size());
    for (int i = 0; i < catalogue->Rows.size(); ++i) {
        const SFilterInfo& row = catalogue->Rows.at(i);
        const SFilter* filter = Find(row.Id);
        QVERIFY2(filter, qPrintable(row.Name));
        QCOMPARE(All().at(i).Id, int32_t(row.Id));
        QCOMPARE(QString::fromLatin1(filter->Name), row.Name);
        QCOMPARE(QString::fromLatin1(filter->Category), row.Category);
        QCOMPARE(filter->Icon, row.Icon);
        const QString topic = HelpTopic(row.Id);
        QVERIFY2(QFileInfo::exists(QStringLiteral(GLIMMERSET_SOURCE_DIR "/data/help/") + topic),
                 qPrintable(topic));
    }
    CFiltersEnum::DeleteInstance();
}

void tst_FilterDescription::valuesFitTheRecord_data()
{
    QTest::addColumn<int>("id");
    for (const SFilter& filter : All())
        QTest::newRow(filter.Name) << int(filter.Id);
}

void tst_FilterDescription::valuesFitTheRecord()
{
    QFETCH(int, id);
    const SFilter* filter = Find(id);
    QVERIFY(filter);
    QVERIFY(filter->ValueCount >= 0 && filter->ValueCount <= SFilterRecord::MaxValues);
    QVERIFY(filter->TextCount >= 0 && filter->TextCount <= SFilterRecord::MaxTexts);
    QSet<int> values, texts;
    QSet<QByteArray> names;
    for (const SValue& value : filter->Values) {
        QVERIFY2(!names.contains(value.Name), value.Name);
        names.insert(value.Name);
        if (value.Kind == EKind::Text) {
            QVERIFY2(value.Place >= 0 && value.Place < filter->TextCount, value.Name);
            QVERIFY2(!texts.contains(value.Place), value.Name);
            texts.insert(value.Place);
            continue;
        }
        QVERIFY2(value.Place >= 0 && value.Place < filter->ValueCount, value.Name);
        QVERIFY2(!values.contains(value.Place), value.Name);
        values.insert(value.Place);
        QVERIFY2(value.Minimum <= value.Default && value.Default <= value.Maximum, value.Name);
        if (value.Kind == EKind::Flag)
            QVERIFY2(value.Minimum == 0 && value.Maximum == 1, value.Name);
        if (value.UnitPlace >= 0) {
            const SValue* unit = FindValue(id, value.UnitPlace);
            QVERIFY2(unit && unit->Kind == EKind::Index && unit->Maximum == 1, value.Name);
        }
    }
}

void tst_FilterDescription::viewsRoundTrip_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<Copy>("copy");
    QTest::newRow("border") << int(FilterId::SimpleBorder) << Through<SBorderValues>();
    QTest::newRow("shadow") << int(FilterId::Shadow) << Through<SShadowValues>();
    QTest::newRow("raise") << int(FilterId::Raise) << Through<SRaiseValues>();
    QTest::newRow("crop") << int(FilterId::Crop) << Through<SCropValues>();
    QTest::newRow("resize") << int(FilterId::Resize) << Through<SResizeValues>();
    QTest::newRow("rotate") << int(FilterId::Rotate) << Through<SRotateValues>();
    QTest::newRow("mask") << int(FilterId::Mask) << Through<SMaskValues>();
    QTest::newRow("text") << int(FilterId::Text) << Through<STextValues>();
    QTest::newRow("logo") << int(FilterId::Logo) << Through<SLogoValues>();
    QTest::newRow("shape frame") << int(FilterId::ShapeFrame) << Through<SFrameValues>();
    QTest::newRow("grunge frame") << int(FilterId::GrungeFrame) << Through<SFrameValues>();
    QTest::newRow("picture frame") << int(FilterId::PictureFrame) << Through<SFrameValues>();
    QTest::newRow("vintage frame") << int(FilterId::VintageFrame) << Through<SFrameValues>();
}

void tst_FilterDescription::viewsRoundTrip()
{
    QFETCH(int, id);
    QFETCH(Copy, copy);
    const SFilterRecord stored = Distinct(id);

    // Read and written back onto the same record: nothing changes.
    SFilterRecord again = stored;
    copy(stored, again);
    QVERIFY(SameRecord(again, stored));

    // Written onto an empty record: exactly the places the description lists are filled,
    // each from its own place.
    SFilterRecord empty;
    empty.Id = id;
    SFilterRecord written = empty;
    copy(stored, written);
    const SFilter* filter = Find(id);
    QVERIFY(filter);
    QCOMPARE(filter->ValueCount + filter->TextCount > 0, true);
    for (int i = 0; i < SFilterRecord::MaxValues; ++i) {
        const bool described = FindValue(id, i) != nullptr;
        const double expected = described ? stored.Values[i] : 0.0;
        QVERIFY2(std::memcmp(&written.Values[i], &expected, sizeof expected) == 0,
                 qPrintable(QStringLiteral("value %1").arg(i)));
    }
    for (int i = 0; i < SFilterRecord::MaxTexts; ++i) {
        const bool described = FindValue(id, i, true) != nullptr;
        QCOMPARE(written.Texts[i], described ? stored.Texts[i] : QString());
    }
}

void tst_FilterDescription::markViewsMatch_data()
{
    QTest::addColumn<int>("id");
    QTest::newRow("text") << int(FilterId::Text);
    QTest::newRow("logo") << int(FilterId::Logo);
}

// The view text and logo share reads and writes the same numbers as each filter's own view,
// and nothing else.
void tst_FilterDescription::markViewsMatch()
{
    QFETCH(int, id);
    const SFilterRecord stored = Distinct(id);
    const SMarkValues mark = SMarkValues::Read(stored);
    std::array<double, 8> own;
    if (id == FilterId::Text) {
        const STextValues text = STextValues::Read(stored);
        own = {text.Placement, text.OffsetX, text.OffsetY, text.Tile, text.TileSpacingX,
               text.TileSpacingY, text.Rotation, text.FontSize};
    } else {
        const SLogoValues logo = SLogoValues::Read(stored);
        own = {logo.Placement, logo.OffsetX, logo.OffsetY, logo.Tile, logo.TileSpacingX,
               logo.TileSpacingY, logo.Rotation, logo.Scale};
    }
    const std::array<double, 8> shared{mark.Placement, mark.OffsetX, mark.OffsetY, mark.Tile,
                                       mark.TileSpacingX, mark.TileSpacingY, mark.Rotation, mark.Size};
    QVERIFY(std::memcmp(own.data(), shared.data(), sizeof own) == 0);

    SFilterRecord again = stored;
    SMarkValues moved = mark;
    moved.Placement = 4;
    moved.Size = 77;
    moved.Write(again);
    SFilterRecord expected = stored;
    if (id == FilterId::Text) {
        STextValues text = STextValues::Read(stored);
        text.Placement = 4;
        text.FontSize = 77;
        text.Write(expected);
    } else {
        SLogoValues logo = SLogoValues::Read(stored);
        logo.Placement = 4;
        logo.Scale = 77;
        logo.Write(expected);
    }
    QVERIFY(SameRecord(again, expected));
}

void tst_FilterDescription::everyStoredValueDescribed()
{
    // Each number and text a saved record holds has its row, so nothing is read by position.
    for (const SFilter& filter : All()) {
        int values = 0, texts = 0;
        for (const SValue& value : filter.Values)
            ++(value.Kind == EKind::Text ? texts : values);
        QVERIFY2(values == filter.ValueCount, filter.Name);
        QVERIFY2(texts == filter.TextCount, filter.Name);
    }
}

void tst_FilterDescription::defaultRecord_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("place");
    QTest::addColumn<double>("expected");
    QTest::newRow("text font size") << int(FilterId::Text) << int(TextPlace::FontSize) << 48.0;
    QTest::newRow("text offset y") << int(FilterId::Text) << int(TextPlace::OffsetY) << 100.0;
    QTest::newRow("text colour") << int(FilterId::Text) << int(TextPlace::Colour) << 4282568191.0;
    QTest::newRow("logo scale") << int(FilterId::Logo) << int(LogoPlace::Scale) << 100.0;
    QTest::newRow("logo shadow angle") << int(FilterId::Logo) << int(LogoPlace::ShadowAngle) << 315.0;
    QTest::newRow("crop in percent") << int(FilterId::Crop) << int(CropPlace::Unit) << 1.0;
    QTest::newRow("crop width") << int(FilterId::Crop) << int(CropPlace::Width) << 70.0;
    QTest::newRow("picture frame background") << int(FilterId::PictureFrame)
                                              << int(FramePlace::BackgroundColour) << 4294967295.0;
}

void tst_FilterDescription::defaultRecord()
{
    QFETCH(int, id);
    QFETCH(int, place);
    QFETCH(double, expected);
    const SFilterRecord record = DefaultRecord(id);
    QCOMPARE(record.Id, int32_t(id));
    QCOMPARE(int(record.ValueCount), Find(id)->ValueCount);
    QCOMPARE(int(record.TextCount), Find(id)->TextCount);
    QCOMPARE(record.Values[place], expected);

    const SFilterRecord unknown = DefaultRecord(2005);
    QCOMPARE(int(unknown.ValueCount), 0);
    QCOMPARE(unknown.Values[0], 0.0);
}

void tst_FilterDescription::drawsColour()
{
    // Raise only lightens and darkens; crop, resize and auto-rotate move pixels.
    const QSet<int32_t> grey{FilterId::Raise, FilterId::Crop, FilterId::Resize, FilterId::AutoRotate};
    for (const SFilter& filter : All())
        QVERIFY2(filter.DrawsColour == !grey.contains(filter.Id), filter.Name);
}

void tst_FilterDescription::onPhoto()
{
    // Text and logo are moved on the photo, crop and resize boxes dragged; nothing else.
    for (const SFilter& filter : All()) {
        EOnPhoto expected = EOnPhoto::Nothing;
        if (filter.Id == FilterId::Text || filter.Id == FilterId::Logo)
            expected = EOnPhoto::Mark;
        else if (filter.Id == FilterId::Crop)
            expected = EOnPhoto::CropBox;
        else if (filter.Id == FilterId::Resize)
            expected = EOnPhoto::ResizeBox;
        QVERIFY2(OnPhoto(filter.Id) == expected, filter.Name);
    }
    QVERIFY(OnPhoto(2005) == EOnPhoto::Nothing);
}

void tst_FilterDescription::scaledLengths_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("unitPlace");   // -1: the filter has no unit switch
    QTest::addColumn<bool>("scaled");
    using namespace TextPlace;
    const int text = FilterId::Text;
    QTest::newRow("text offset x") << text << int(OffsetX) << -1 << true;
    QTest::newRow("text offset y") << text << int(OffsetY) << -1 << true;
    QTest::newRow("text font size") << text << int(FontSize) << -1 << true;
    QTest::newRow("text line spacing") << text << int(LineSpacing) << -1 << true;
    QTest::newRow("text outline width") << text << int(OutlineWidth) << -1 << true;
    QTest::newRow("text blur") << text << int(Blur) << -1 << true;
    QTest::newRow("text shadow blur") << text << int(ShadowBlur) << -1 << true;
    QTest::newRow("text placement") << text << int(Placement) << -1 << false;
    QTest::newRow("text rotation") << text << int(Rotation) << -1 << false;
    QTest::newRow("text tile spacing (share of the free room)") << text << int(TileSpacingX) << -1 << false;
    QTest::newRow("text box margin (share of the block)") << text << int(BoxMargin) << -1 << false;
    QTest::newRow("text shadow distance (share of the picture)") << text << int(ShadowDistance) << -1 << false;
    QTest::newRow("text transparency") << text << int(Transparency) << -1 << false;
    QTest::newRow("text colour") << text << int(TextPlace::Colour) << -1 << false;
    QTest::newRow("text bold") << text << int(Bold) << -1 << false;
    const int logo = FilterId::Logo;
    QTest::newRow("logo offset x") << logo << int(LogoPlace::OffsetX) << -1 << true;
    QTest::newRow("logo scale") << logo << int(LogoPlace::Scale) << -1 << true;
    QTest::newRow("logo outline width") << logo << int(LogoPlace::OutlineWidth) << -1 << true;
    QTest::newRow("logo blur") << logo << int(LogoPlace::Blur) << -1 << true;
    QTest::newRow("logo tile spacing") << logo << int(LogoPlace::TileSpacingY) << -1 << false;
    QTest::newRow("logo shadow distance") << logo << int(LogoPlace::ShadowDistance) << -1 << false;
    QTest::newRow("logo shadow angle") << logo << int(LogoPlace::ShadowAngle) << -1 << false;
    const int border = FilterId::SimpleBorder;
    QTest::newRow("border top in pixels") << border << int(BorderPlace::Top) << int(BorderPlace::Unit) << true;
    QTest::newRow("border right in pixels") << border << int(BorderPlace::Right) << int(BorderPlace::Unit) << true;
    QTest::newRow("border colour") << border << int(BorderPlace::Colour) << int(BorderPlace::Unit) << false;
    const int crop = FilterId::Crop;
    QTest::newRow("crop left in pixels") << crop << int(CropPlace::Left) << int(CropPlace::Unit) << true;
    QTest::newRow("crop height in pixels") << crop << int(CropPlace::Height) << int(CropPlace::Unit) << true;
    const int resize = FilterId::Resize;
    QTest::newRow("resize width in pixels") << resize << int(ResizePlace::Width) << int(ResizePlace::Unit) << true;
    QTest::newRow("resize mode") << resize << int(ResizePlace::Mode) << int(ResizePlace::Unit) << false;
    QTest::newRow("shadow sigma") << int(FilterId::Shadow) << int(ShadowPlace::Sigma) << -1 << true;
    QTest::newRow("shadow transparency") << int(FilterId::Shadow) << int(ShadowPlace::Transparency) << -1 << false;
    // The raise's border is counted in quarter percents of the photo's shorter side.
    QTest::newRow("raise border") << int(FilterId::Raise) << int(RaisePlace::Border) << -1 << false;
    QTest::newRow("rotate degrees") << int(FilterId::Rotate) << int(RotatePlace::Degrees) << -1 << false;
    QTest::newRow("mask transparency") << int(FilterId::Mask) << int(MaskPlace::Transparency) << -1 << false;
    QTest::newRow("shape frame style") << int(FilterId::ShapeFrame) << int(FramePlace::Style) << -1 << false;
    QTest::newRow("vintage frame colour") << int(FilterId::VintageFrame) << int(FramePlace::BackgroundColour) << -1 << false;
}

void tst_FilterDescription::scaledLengths()
{
    QFETCH(int, id);
    QFETCH(int, place);
    QFETCH(int, unitPlace);
    QFETCH(bool, scaled);
    SFilterRecord record;
    record.Id = id;
    for (int i = 0; i < SFilterRecord::MaxValues; ++i)
        record.Values[i] = 40 + i;
    if (unitPlace >= 0)
        record.Values[unitPlace] = 0;
    const double stored = record.Values[place];
    QCOMPARE(ScaledLengths(record, 0.25).Values[place], scaled ? stored * 0.25 : stored);
    QCOMPARE(ScaledLengths(record, 3).Values[place], scaled ? stored * 3 : stored);
    // A length in percent of the photo side is the same share of a scaled copy.
    if (unitPlace >= 0) {
        record.Values[unitPlace] = 1;
        QCOMPARE(ScaledLengths(record, 0.25).Values[place], stored);
    }
}

void tst_FilterDescription::scaledLengthsKeepTheRest()
{
    SFilterRecord record = Distinct(FilterId::Logo);
    record.Active = true;
    const SFilterRecord scaled = ScaledLengths(record, 0.5);
    QCOMPARE(scaled.Id, record.Id);
    QCOMPARE(scaled.Active, true);
    QCOMPARE(scaled.ValueCount, record.ValueCount);
    QCOMPARE(scaled.TextCount, record.TextCount);
    for (int i = 0; i < SFilterRecord::MaxTexts; ++i)
        QCOMPARE(scaled.Texts[i], record.Texts[i]);
    // Places beyond the description are no lengths.
    for (int i = LogoPlace::Count; i < SFilterRecord::MaxValues; ++i)
        QVERIFY(std::memcmp(&scaled.Values[i], &record.Values[i], sizeof(double)) == 0);
    // An unknown filter comes back as it is.
    record.Id = 2005;
    QVERIFY(SameRecord(ScaledLengths(record, 0.5), record));
}

void tst_FilterDescription::refusedRanges()
{
    // Only the shadow's percentage and sigma are refused outside 0 to 99; every other value
    // of every filter loads as it stands.
    for (const SFilter& filter : All()) {
        for (int place = 0; place < SFilterRecord::MaxValues; ++place) {
            FilterValueRanges::SRange range;
            const bool refused = FilterValueRanges::Find(filter.Id, place, range);
            const bool expected = filter.Id == FilterId::Shadow && (place == 0 || place == 1);
            QVERIFY2(refused == expected, qPrintable(QStringLiteral("%1 value %2").arg(filter.Name).arg(place)));
            if (refused) {
                QCOMPARE(range.Min, 0.0);
                QCOMPARE(range.Max, 99.0);
            }
        }
    }

    SFilterRecord shadow;
    shadow.Id = FilterId::Shadow;
    shadow.ValueCount = 4;
    shadow.Values[0] = 99;
    shadow.Values[1] = 0;
    shadow.Values[2] = 4294967295.0;
    QCOMPARE(FilterValueRanges::FirstOutOfRange(shadow), -1);
    shadow.Values[1] = 3000;
    QCOMPARE(FilterValueRanges::FirstOutOfRange(shadow), 1);
    shadow.Values[1] = 0;
    shadow.Values[0] = std::nan("");
    QCOMPARE(FilterValueRanges::FirstOutOfRange(shadow), 0);
}

void tst_FilterDescription::unknownFilter()
{
    QVERIFY(!Find(0));
    QVERIFY(!Find(2005));
    QVERIFY(!FindValue(2005, 0));
    QCOMPARE(HelpTopic(2005), QString());
}

QTEST_MAIN(tst_FilterDescription)
#include "tst_filterdescription.moc"
