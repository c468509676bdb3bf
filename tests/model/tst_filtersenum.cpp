#include "model/FilterRecord.h"
#include "model/FiltersEnum.h"
#include "model/SharedTexts.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

// Pretends to be a German translation of the "QObject" context only.
class QObjectContextTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        if (qstrcmp(context, "QObject") == 0)
            return QStringLiteral("DE: ") + QString::fromUtf8(sourceText);
        return QString();
    }
};

// Sends a record through a queued connection, as a settings widget's SaveState does.
class RecordSender : public QObject
{
    Q_OBJECT
signals:
    void SaveState(SFilterRecord rec);
};

class RecordReceiver : public QObject
{
    Q_OBJECT
public:
    SFilterRecord Last;
public slots:
    void OnSaveState(SFilterRecord rec) { Last = rec; }
};

class TestFiltersEnum : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void catalogueRows_data();
    void catalogueRows();
    void catalogueOrderAndSize();
    void lookupsBeforeGenerateListMiss();
    void lookupById_data();
    void lookupById();
    void lookupByName_data();
    void lookupByName();
    void descriptionFollowsInstalledLanguage();
    void keepFormatTextTranslatesAtUse();
    void builtInProfileTexts();
    void defaultRecordIsEmpty();
    void copiedRecordCarriesEverySlot();
    void recordTravelsThroughQueuedSignal();
};

void TestFiltersEnum::init()
{
    CFiltersEnum::DeleteInstance();
}

void TestFiltersEnum::cleanup()
{
    CFiltersEnum::DeleteInstance();
}

void TestFiltersEnum::catalogueRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("description");

    int r = 0;
    auto add = [&r](int id, const char* name, const char* group, int icon, const char* description) {
        QTest::newRow(name) << r++ << id << QString::fromLatin1(name) << QString::fromLatin1(group) << icon
                            << QString::fromLatin1(description);
    };
    add(1000, "Text", "Marks", 2, "Adds a text copyright notice");
    add(1010, "Logo", "Marks", 3, "Adds a copyright logo");
    add(1020, "Mask", "Marks", 3, "Adds different masks for portrait and landscape photos");
    add(2001, "Shape Frame", "Border", 0, "Adds a simple shaped frame");
    add(2002, "Grunge Frame", "Border", 1, "Adds a grunge frame");
    add(2003, "Picture Frame", "Border", 2, "Adds a classic picture frame");
    add(2004, "Vintage Frame", "Border", 3, "Adds a vintage frame");
    add(2010, "Raise", "Border", 4, "Lightens or darkens image edges to give a 3D raised or lowered effect");
    add(2020, "Shadow", "Border", 5, "Gives picture a shadow effect around the edges");
    add(2030, "Simple Border", "Border", 6, "Adds a simple border around the picture");
    add(5000, "Auto Rotate", "Transform", 0,
        "Automatically rotates photos based on the information embedded by the digital camera");
    add(5020, "Crop", "Transform", 3, "Cuts a rectangular subregion from the image");
    add(5040, "Resize", "Transform", 5, "Adjusts image size using pixels or percents");
    add(5070, "Rotate", "Transform", 8, "Rotates by a specified number of degrees");
}

void TestFiltersEnum::catalogueRows()
{
    QFETCH(int, row);
    QFETCH(int, id);
    QFETCH(QString, name);
    QFETCH(QString, group);
    QFETCH(int, icon);
    QFETCH(QString, description);

    CFiltersEnum* catalogue = CFiltersEnum::GetInstance();
    catalogue->GenerateList();
    QVERIFY(row < catalogue->Rows.size());
    const SFilterInfo& info = catalogue->Rows.at(row);
    QCOMPARE(int(info.Id), id);
    QCOMPARE(info.Name, name);
    QCOMPARE(info.Category, group);
    QCOMPARE(info.Icon, icon);
    QCOMPARE(info.Description, description);
    // The thousands of the id name the group.
    const QStringList groups = {QString(), "Marks", "Border", QString(), QString(), "Transform"};
    QCOMPARE(groups.value(id / 1000), group);
}

void TestFiltersEnum::catalogueOrderAndSize()
{
    CFiltersEnum* catalogue = CFiltersEnum::GetInstance();
    QVERIFY(catalogue->Rows.isEmpty());
    catalogue->GenerateList();
    QCOMPARE(catalogue->Rows.size(), 14);
}

void TestFiltersEnum::lookupsBeforeGenerateListMiss()
{
    const CFiltersEnum* catalogue = CFiltersEnum::GetInstance();
    QCOMPARE(int(catalogue->GetFilterById(1000).Id), 0);
    QVERIFY(catalogue->GetFilterById(1000).Name.isEmpty());
    QVERIFY(catalogue->GetFilterByName(QStringLiteral("Text")).Description.isEmpty());
}

void TestFiltersEnum::lookupById_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("icon");
    QTest::newRow("5070 Rotate") << 5070 << QStringLiteral("Rotate") << 8;
    QTest::newRow("1000 Text") << 1000 << QStringLiteral("Text") << 2;
    QTest::newRow("1020 Mask shares column 3") << 1020 << QStringLiteral("Mask") << 3;
    QTest::newRow("5071 misses") << 5071 << QString() << 0;
    QTest::newRow("0 misses") << 0 << QString() << 0;
}

void TestFiltersEnum::lookupById()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    QFETCH(int, icon);
    CFiltersEnum* catalogue = CFiltersEnum::GetInstance();
    catalogue->GenerateList();
    const SFilterInfo info = catalogue->GetFilterById(uint16_t(id));
    QCOMPARE(info.Name, name);
    QCOMPARE(info.Icon, icon);
    QCOMPARE(int(info.Id), name.isEmpty() ? 0 : id);
    // A miss carries nothing over from the last row walked.
    if (name.isEmpty()) {
        QVERIFY(info.Description.isEmpty());
        QVERIFY(info.Category.isEmpty());
    }
}

void TestFiltersEnum::lookupByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("id");
    QTest::newRow("exact") << QStringLiteral("Rotate") << 5070;
    QTest::newRow("two words") << QStringLiteral("Simple Border") << 2030;
    QTest::newRow("lower case misses") << QStringLiteral("rotate") << 0;
    QTest::newRow("prefix misses") << QStringLiteral("Rot") << 0;
    QTest::newRow("trailing blank misses") << QStringLiteral("Rotate ") << 0;
}

void TestFiltersEnum::lookupByName()
{
    QFETCH(QString, name);
    QFETCH(int, id);
    CFiltersEnum* catalogue = CFiltersEnum::GetInstance();
    catalogue->GenerateList();
    const SFilterInfo info = catalogue->GetFilterByName(name);
    QCOMPARE(int(info.Id), id);
    QCOMPARE(info.Description.isEmpty(), id == 0);
}

void TestFiltersEnum::descriptionFollowsInstalledLanguage()
{
    QObjectContextTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    CFiltersEnum* catalogue = CFiltersEnum::GetInstance();
    catalogue->GenerateList();
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(catalogue->GetFilterById(5070).Description,
             QStringLiteral("DE: Rotates by a specified number of degrees"));
    // The shared text itself stays English; only its use is translated.
    QCOMPARE(QString::fromLatin1(SharedTexts::FilterRotate), QStringLiteral("Rotates by a specified number of degrees"));
    // Names belong to the catalogue's own context and are untouched by this translator.
    QCOMPARE(catalogue->GetFilterById(5070).Name, QStringLiteral("Rotate"));
}

void TestFiltersEnum::keepFormatTextTranslatesAtUse()
{
    const QString english = QStringLiteral("Keep original image format (if possible)");
    QCOMPARE(SharedTexts::KeepOriginalFormatText(), english);

    QObjectContextTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QCOMPARE(SharedTexts::KeepOriginalFormatText(), QStringLiteral("DE: ") + english);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(SharedTexts::KeepOriginalFormatText(), english);
}

void TestFiltersEnum::builtInProfileTexts()
{
    QCOMPARE(QString::fromLatin1(SharedTexts::BuiltInProfiles[0]), QStringLiteral("Automatically adjusts contrast"));
    QCOMPARE(QString::fromLatin1(SharedTexts::BuiltInProfiles[SharedTexts::BuiltInProfileCount - 1]),
             QStringLiteral("Creates a horizontal wave effect"));
    QSet<QString> distinct;
    for (const char* text : SharedTexts::BuiltInProfiles)
        distinct.insert(QString::fromLatin1(text));
    QCOMPARE(distinct.size(), 14);
}

void TestFiltersEnum::defaultRecordIsEmpty()
{
    const SFilterRecord record;
    QCOMPARE(record.Id, 0);
    QCOMPARE(int(record.ValueCount), 0);
    QCOMPARE(int(record.TextCount), 0);
    QVERIFY(!record.Active);
    for (double value : record.Values)
        QCOMPARE(value, 0.0);
    for (const QString& text : record.Texts)
        QVERIFY(text.isEmpty());
}

void TestFiltersEnum::copiedRecordCarriesEverySlot()
{
    SFilterRecord record;
    record.Id = 1000;
    record.Name = QStringLiteral("Text");
    record.ValueCount = 3;
    record.TextCount = 1;
    for (int i = 0; i < SFilterRecord::MaxValues; ++i)
        record.Values[i] = i + 0.5;
    for (int i = 0; i < SFilterRecord::MaxTexts; ++i)
        record.Texts[i] = QStringLiteral("t%1").arg(i);
    record.Active = true;

    SFilterRecord assigned;
    assigned = record;
    for (const SFilterRecord& copy : {SFilterRecord(record), assigned}) {
        QCOMPARE(copy.Values[3], 3.5);
        QCOMPARE(copy.Values[31], 31.5);
        QCOMPARE(copy.Texts[1], QStringLiteral("t1"));
        QCOMPARE(copy.Texts[15], QStringLiteral("t15"));
        QCOMPARE(int(copy.ValueCount), 3);
        QVERIFY(copy.Active);
    }
}

void TestFiltersEnum::recordTravelsThroughQueuedSignal()
{
    CFiltersEnum::GetInstance();   // registers the record type
    QVERIFY(QMetaType::fromName("SFilterRecord").isValid());

    RecordSender sender;
    RecordReceiver receiver;
    QVERIFY(connect(&sender, SIGNAL(SaveState(SFilterRecord)), &receiver, SLOT(OnSaveState(SFilterRecord)),
                    Qt::QueuedConnection));

    SFilterRecord record;
    record.Id = 5070;
    record.Values[20] = 42.0;
    record.Texts[9] = QStringLiteral("Liberation Sans");
    emit sender.SaveState(record);
    QCOMPARE(receiver.Last.Id, 0);   // queued: not delivered yet
    QTRY_COMPARE(receiver.Last.Id, 5070);
    QCOMPARE(receiver.Last.Values[20], 42.0);
    QCOMPARE(receiver.Last.Texts[9], QStringLiteral("Liberation Sans"));
}

QTEST_GUILESS_MAIN(TestFiltersEnum)
#include "tst_filtersenum.moc"
