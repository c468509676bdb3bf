// The Mask filter's settings page: its record, the portrait choice, the remembered mask files
// and the one state per settled change.
#include "filters/FilterCustomMask.h"
#include "filters/FilterWidgets.h"
#include "MarkWidgetTests.h"
#include "model/SettingsStore.h"
#include "preview/PreviewTestPhotos.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

using namespace MarkTest;

class TestFilterMask : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString photo;
    QString mask;
    QString portraitMask;

    using SMask = SHosted<CFilterCustomMask>;

    static SFilterRecord Saved(CFilterCustomMask& widget)
    {
        SFilterRecord rec;
        widget.Save(&rec);
        return rec;
    }

private slots:
    void initTestCase()
    {
        PreviewTest::SetUpEngine();
        RegisterFilterRecordMetaType();
        CFiltersEnum::GetInstance()->GenerateList();
        QVERIFY(dir.isValid());
        photo = dir.filePath("photo.jpg");
        mask = dir.filePath("masks/frame.png");
        portraitMask = dir.filePath("masks/frame portrait.png");
        QVERIFY(QDir().mkpath(dir.filePath("masks")));
        QVERIFY(PreviewTest::MakePhoto(photo, 640, 400));
        QVERIFY(PreviewTest::MakeTransparentPng(mask, 64, 40));
        QVERIFY(PreviewTest::MakeTransparentPng(portraitMask, 40, 64));
    }

    void init()
    {
        WriteSettingString("GUI/Filter.WatermarkMask.MaskPath", QString());
        WriteSettingString("GUI/Filter.WatermarkMask.MaskPortraitPath", QString());
    }

    void firstMaskFilterOnAFreshInstallation()
    {
        SMask hosted(photo, FilterId::Mask);
        hosted.widget->Initialize();
        QTRY_COMPARE(hosted.states->count(), 1);
        const SFilterRecord state = hosted.State(0);
        QCOMPARE(int(state.ValueCount), 2);
        QCOMPARE(int(state.TextCount), 2);
        QCOMPARE(state.Values[0], 1.0);
        QCOMPARE(state.Values[1], 0.0);
        QCOMPARE(state.Texts[0], QString());
        QCOMPARE(state.Texts[1], QString());
        auto* w = hosted.widget;
        QVERIFY(w->findChild<QRadioButton*>("radioRotateMask")->isChecked());
        QVERIFY(!w->findChild<QLineEdit*>("editMaskPortrait")->isEnabled());
        QVERIFY(!w->findChild<QPushButton*>("buttonBrowsePortrait")->isEnabled());
        // The preview runs the filter as the batch would.
        QCOMPARE(hosted.host.view->Filters().size(), 1);
        QCOMPARE(hosted.host.view->Filters().first().Id, int32_t(FilterId::Mask));
        QVERIFY(hosted.host.view->Filters().first().Active);
    }

    void loadShowsTheChoice_data()
    {
        QTest::addColumn<double>("rotate");
        QTest::addColumn<double>("alpha");
        QTest::addColumn<bool>("rotateChecked");
        QTest::addColumn<double>("savedRotate");
        QTest::addColumn<double>("savedAlpha");
        QTest::newRow("rotate") << 1.0 << 30.0 << true << 1.0 << 30.0;
        QTest::newRow("portrait mask") << 0.0 << 0.0 << false << 0.0 << 0.0;
        QTest::newRow("0.5 rounds to rotate") << 0.5 << 49.5 << true << 1.0 << 50.0;
        QTest::newRow("0.4 rounds to the portrait mask") << 0.4 << 49.4 << false << 0.0 << 49.0;
        QTest::newRow("alpha beyond 100 held") << 1.0 << 250.0 << true << 1.0 << 100.0;
        QTest::newRow("negative alpha held") << 1.0 << -3.0 << true << 1.0 << 0.0;
    }

    void loadShowsTheChoice()
    {
        QFETCH(double, rotate);
        QFETCH(double, alpha);
        QFETCH(bool, rotateChecked);
        QFETCH(double, savedRotate);
        QFETCH(double, savedAlpha);
        CFilterCustomMask widget(nullptr, FilterId::Mask);
        SFilterRecord rec;
        rec.Id = FilterId::Mask;
        rec.ValueCount = 2;
        rec.Values[0] = rotate;
        rec.Values[1] = alpha;
        rec.TextCount = 2;
        rec.Texts[0] = mask;
        rec.Texts[1] = portraitMask;
        // Start from the other choice, so that the load has to switch the pair.
        widget.Initialize();
        if (rotateChecked)
            widget.findChild<QRadioButton*>("radioDifferentMask")->click();
        widget.Load(rec, true);
        QCOMPARE(widget.findChild<QRadioButton*>("radioRotateMask")->isChecked(), rotateChecked);
        QCOMPARE(widget.findChild<QRadioButton*>("radioDifferentMask")->isChecked(), !rotateChecked);
        QCOMPARE(widget.findChild<QLineEdit*>("editMaskPortrait")->isEnabled(), !rotateChecked);
        QCOMPARE(widget.findChild<QPushButton*>("buttonBrowsePortrait")->isEnabled(), !rotateChecked);
        // Both paths are shown, the portrait one even while it is not used.
        QCOMPARE(widget.findChild<QLineEdit*>("editMask")->text(), QDir::toNativeSeparators(mask));
        QCOMPARE(widget.findChild<QLineEdit*>("editMaskPortrait")->text(), QDir::toNativeSeparators(portraitMask));
        const SFilterRecord saved = Saved(widget);
        QCOMPARE(saved.Values[0], savedRotate);
        QCOMPARE(saved.Values[1], savedAlpha);
        QCOMPARE(saved.Texts[1], portraitMask);
    }

    void choosingThePortraitMaskByHand()
    {
        SMask hosted(photo, FilterId::Mask);
        QVERIFY(hosted.host.Exposed());
        hosted.widget->show();
        hosted.widget->Initialize();
        QTRY_COMPARE(hosted.states->count(), 1);
        auto* different = hosted.widget->findChild<QRadioButton*>("radioDifferentMask");
        QTest::mouseClick(different, Qt::LeftButton);
        QVERIFY(different->isChecked());
        QVERIFY(hosted.widget->findChild<QPushButton*>("buttonBrowsePortrait")->isEnabled());
        auto* alpha = hosted.widget->findChild<QSpinBox*>("spinAlpha");
        alpha->selectAll();
        QTest::keyClicks(alpha, "35");
        // One state for the burst, after the pause.
        QTRY_COMPARE(hosted.states->count(), 2);
        QTest::qWait(600);
        QCOMPARE(hosted.states->count(), 2);
        QCOMPARE(hosted.State(1).Values[0], 0.0);
        QCOMPARE(hosted.State(1).Values[1], 35.0);
    }

    void browsedMasksAreRemembered()
    {
        CModalDriver driver;
        {
            SMask hosted(photo, FilterId::Mask);
            hosted.widget->show();
            hosted.widget->Initialize();
            QTRY_COMPARE(hosted.states->count(), 1);
            driver.Then(ChooseFile(mask));
            QTest::mouseClick(hosted.widget->findChild<QPushButton*>("buttonBrowse"), Qt::LeftButton);
            QTRY_COMPARE(driver.StepsRun(), 1);
            QTRY_COMPARE(hosted.widget->findChild<QLineEdit*>("editMask")->text(), QDir::toNativeSeparators(mask));
            QCOMPARE(ReadSettingString("GUI/Filter.WatermarkMask.MaskPath", QString()), mask);
            QTRY_COMPARE(hosted.states->count(), 2);
            QCOMPARE(hosted.State(1).Texts[0], mask);

            hosted.widget->findChild<QRadioButton*>("radioDifferentMask")->click();
            driver.Then(ChooseFile(portraitMask));
            QTest::mouseClick(hosted.widget->findChild<QPushButton*>("buttonBrowsePortrait"), Qt::LeftButton);
            QTRY_COMPARE(driver.StepsRun(), 2);
            QCOMPARE(ReadSettingString("GUI/Filter.WatermarkMask.MaskPortraitPath", QString()), portraitMask);
        }
        // The next new mask filter starts with them.
        CFilterCustomMask next(nullptr, FilterId::Mask);
        next.Initialize();
        const SFilterRecord saved = Saved(next);
        QCOMPARE(saved.Texts[0], mask);
        QCOMPARE(saved.Texts[1], portraitMask);
        QCOMPARE(saved.Values[0], 1.0);
    }

    void cancelledBrowseChangesNothing()
    {
        CModalDriver driver;
        SMask hosted(photo, FilterId::Mask);
        hosted.widget->show();
        SFilterRecord rec;
        rec.ValueCount = 2;
        rec.Values[0] = 1;
        rec.TextCount = 2;
        rec.Texts[0] = mask;
        hosted.widget->Load(rec, true);
        QTRY_COMPARE(hosted.states->count(), 1);
        driver.Then(Cancel());
        QTest::mouseClick(hosted.widget->findChild<QPushButton*>("buttonBrowse"), Qt::LeftButton);
        QTRY_COMPARE(driver.StepsRun(), 1);
        QTest::qWait(600);
        QCOMPARE(hosted.states->count(), 1);
        QCOMPARE(Saved(*hosted.widget).Texts[0], mask);
        QCOMPARE(ReadSettingString("GUI/Filter.WatermarkMask.MaskPath", "unset"), QString());
    }

    void overlayLoadShowsOnly()
    {
        SMask hosted(photo, FilterId::Mask);
        SFilterRecord rec;
        rec.ValueCount = 2;
        rec.Values[0] = 0;
        rec.Values[1] = 12;
        hosted.widget->Load(rec, false);
        QTest::qWait(50);
        QCOMPARE(hosted.states->count(), 0);
        QVERIFY(hosted.host.view->Filters().isEmpty());
        QCOMPARE(hosted.widget->findChild<QSpinBox*>("spinAlpha")->value(), 12);
    }

    void saveKeepsWhatItDoesNotOwn()
    {
        CFilterCustomMask widget(nullptr, FilterId::Mask);
        widget.Initialize();
        SFilterRecord rec;
        rec.Id = FilterId::Mask;
        rec.Name = "Mask";
        rec.Description = "d";
        rec.Active = false;
        rec.Values[5] = 7;
        rec.Texts[4] = "kept";
        widget.Save(&rec);
        QCOMPARE(rec.Id, int32_t(FilterId::Mask));
        QCOMPARE(rec.Name, QString("Mask"));
        QCOMPARE(rec.Description, QString("d"));
        QVERIFY(!rec.Active);
        QCOMPARE(rec.Values[5], 7.0);
        QCOMPARE(rec.Texts[4], QString("kept"));
    }

    // The choices fit the panel the form is laid out for, in whole words.
    void choicesFitThePanel()
    {
        CFilterCustomMask widget(nullptr, FilterId::Mask);
        for (const char* name : {"radioRotateMask", "radioDifferentMask"}) {
            auto* radio = widget.findChild<QRadioButton*>(name);
            QVERIFY2(radio->sizeHint().width() <= widget.width(), name);
            QVERIFY(!radio->text().contains("  "));
        }
        QCOMPARE(widget.findChild<QRadioButton*>("radioDifferentMask")->text().simplified(),
                 QString("Use a different mask for portrait images"));
    }

    void factoryMakesIt()
    {
        QWidget parent;
        const SFilterWidget made = CreateFilterWidget(FilterId::Mask, &parent);
        QVERIFY(qobject_cast<CFilterCustomMask*>(made.Widget));
        QCOMPARE(made.Widget->objectName(), QString("CFilterCustomMask"));
    }
};

QTEST_MAIN(TestFilterMask)
#include "tst_filtermask.moc"
