// The Logo filter's settings page: a new filter's record, the enabling rules, the rotation and
// shadow dials, the remembered browse folder and the on-photo edits that come back as a load.
#include "filters/FilterLogo.h"
#include "filters/FilterWidgets.h"
#include "MarkWidgetTests.h"
#include "model/SettingsStore.h"
#include "platform/DataFolder.h"
#include "preview/PreviewTestPhotos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDial>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

using namespace MarkTest;

class TestFilterLogo : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString photo;
    QString logo;

    using SLogo = SHosted<CFilterLogo>;

    template <class T>
    static T* Control(QWidget* w, const char* name)
    {
        T* control = w->findChild<T*>(name);
        if (!control)
            qFatal("no control %s", name);
        return control;
    }

    static SFilterRecord Saved(CFilterLogo& widget)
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
        QVERIFY(PreviewTest::MakePhoto(photo, 640, 400));
        QVERIFY(QDir().mkpath(dir.filePath("logos")));
        logo = dir.filePath("logos/mark.png");
        QVERIFY(PreviewTest::MakeTransparentPng(logo, 60, 30));
    }

    void newFilterRecord()
    {
        SLogo hosted(photo, FilterId::Logo);
        hosted.widget->Initialize();
        QTRY_COMPARE(hosted.states->count(), 1);
        const SFilterRecord state = hosted.State(0);
        const QList<double> expected{8, 50, 50, 0, 0, 0, 100, 0, 15, 0, 0, 4278190080.0, 10, 1, 1, 4278190080.0,
                                     50, 15, 315, 5};
        QCOMPARE(int(state.ValueCount), 20);
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(state.Values[i] == expected.at(i), qPrintable(QString("value %1: %2").arg(i).arg(state.Values[i])));
        QCOMPARE(int(state.TextCount), 1);
        QCOMPARE(state.Texts[0], Platform::DataFile("Sample.png"));
        QVERIFY(QFileInfo(state.Texts[0]).isFile());
        // The path is shown to the user.
        QCOMPARE(Control<QLineEdit>(hosted.widget, "editImagePath")->text(),
                 QDir::toNativeSeparators(state.Texts[0]));
        QCOMPARE(Control<QComboBox>(hosted.widget, "comboPlacement")->count(), 9);
        QCOMPARE(Control<QComboBox>(hosted.widget, "comboPlacement")->currentText(), QString("Bottom-Right"));
        // The first preview shows the sample logo on the photo.
        QCOMPARE(hosted.host.view->Filters().size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(hosted.host.view->IsImageShown() && !hosted.host.view->IsBusy(), 10000);
    }

    void enablingRules_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("enabledWhenTicked");
        QTest::addColumn<QStringList>("disabledWhenTicked");
        QTest::newRow("tile") << "checkUseTile" << QStringList{"sliderTileOffsetX", "sliderTileOffsetY"}
                              << QStringList{"comboPlacement", "spinDeltaX", "spinDeltaY"};
        QTest::newRow("stroke") << "checkUseStroke"
                                << QStringList{"CPStrokeColor", "spinStrokeAlpha", "spinStrokeWidth"} << QStringList{};
        QTest::newRow("shadow") << "checkUseShadow"
                                << QStringList{"CPShadowColor", "spinShadowAlpha", "sliderShadowDistance",
                                               "spinShadowAngle", "dialShadowAngle", "sliderShadowBlur"}
                                << QStringList{};
    }

    void enablingRules()
    {
        QFETCH(QString, box);
        QFETCH(QStringList, enabledWhenTicked);
        QFETCH(QStringList, disabledWhenTicked);
        SLogo hosted(photo, FilterId::Logo);
        hosted.host.window->resize(700, 700);
        hosted.widget->resize(260, 600);
        hosted.widget->show();
        hosted.widget->Initialize();
        auto* check = Control<QCheckBox>(hosted.widget, qPrintable(box));
        auto* tabs = Control<QTabWidget>(hosted.widget, "tabWidget");
        tabs->setCurrentIndex(box == "checkUseTile" ? 0 : 1);
        for (int round = 0; round < 2; ++round) {
            QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
            const bool ticked = check->isChecked();
            for (const QString& name : enabledWhenTicked)
                QVERIFY2(Control<QWidget>(hosted.widget, qPrintable(name))->isEnabled() == ticked, qPrintable(name));
            for (const QString& name : disabledWhenTicked)
                QVERIFY2(Control<QWidget>(hosted.widget, qPrintable(name))->isEnabled() == !ticked, qPrintable(name));
        }
        // Placement and deltas keep their values while disabled.
        const SFilterRecord saved = Saved(*hosted.widget);
        QCOMPARE(saved.Values[0], 8.0);
        QCOMPARE(saved.Values[1], 50.0);
    }

    void loadTruncates_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("shown");
        QTest::newRow("rotation 45.9") << 7 << 45.9 << "spinRotation" << 45;
        QTest::newRow("rotation 45.9 on the dial") << 7 << 45.9 << "dialRotation" << 45;
        QTest::newRow("tile 0.5 ticks") << 3 << 0.5 << "checkUseTile" << 1;
        QTest::newRow("shadow angle on both: spin") << 18 << 200.7 << "spinShadowAngle" << 200;
        QTest::newRow("shadow angle on both: dial") << 18 << 200.7 << "dialShadowAngle" << 200;
        QTest::newRow("scale 0 is at least 1") << 6 << 0.0 << "spinScale" << 1;
        QTest::newRow("delta beyond the range") << 1 << 99999.0 << "spinDeltaX" << 30000;
        QTest::newRow("placement out of range") << 0 << 12.0 << "comboPlacement" << 8;
    }

    void loadTruncates()
    {
        QFETCH(int, value);
        QFETCH(double, stored);
        QFETCH(QString, control);
        QFETCH(int, shown);
        CFilterLogo widget(nullptr, FilterId::Logo);
        widget.Initialize();
        SFilterRecord rec;
        Saved(widget);
        widget.Save(&rec);
        rec.Values[value] = stored;
        widget.Load(rec, true);
        QWidget* c = Control<QWidget>(&widget, qPrintable(control));
        int actual = -1;
        if (auto* spin = qobject_cast<QSpinBox*>(c))
            actual = spin->value();
        else if (auto* slider = qobject_cast<QAbstractSlider*>(c))
            actual = slider->value();
        else if (auto* combo = qobject_cast<QComboBox*>(c))
            actual = combo->currentIndex();
        else if (auto* check = qobject_cast<QCheckBox*>(c))
            actual = check->isChecked() ? 1 : 0;
        QCOMPARE(actual, shown);
    }

    void dialsWrap_data()
    {
        QTest::addColumn<QString>("dial");
        QTest::addColumn<QString>("spin");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected");
        QTest::newRow("rotation 359 + 1") << "dialRotation" << "spinRotation" << 359 << int(Qt::Key_Up) << 0;
        QTest::newRow("rotation 0 - 1") << "dialRotation" << "spinRotation" << 0 << int(Qt::Key_Down) << 359;
        QTest::newRow("shadow 359 + 1") << "dialShadowAngle" << "spinShadowAngle" << 359 << int(Qt::Key_Up) << 0;
        QTest::newRow("shadow 0 - 1") << "dialShadowAngle" << "spinShadowAngle" << 0 << int(Qt::Key_Down) << 359;
        QTest::newRow("rotation spin 359 + 1") << "spinRotation" << "dialRotation" << 359 << int(Qt::Key_Up) << 0;
        QTest::newRow("rotation spin 0 - 1") << "spinRotation" << "dialRotation" << 0 << int(Qt::Key_Down) << 359;
    }

    void dialsWrap()
    {
        QFETCH(QString, dial);
        QFETCH(QString, spin);
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(int, expected);
        SLogo hosted(photo, FilterId::Logo);
        hosted.widget->show();
        hosted.widget->Initialize();
        Control<QTabWidget>(hosted.widget, "tabWidget")->setCurrentIndex(dial.contains("Shadow") || spin.contains("Shadow") ? 1 : 0);
        SFilterRecord rec = Saved(*hosted.widget);
        rec.Values[7] = start;
        rec.Values[18] = start;
        hosted.widget->Load(rec, true);
        QWidget* turned = Control<QWidget>(hosted.widget, qPrintable(dial));
        turned->setFocus();
        QTest::keyClick(turned, Qt::Key(key));
        const int value = dial.contains("Rotation") ? 7 : 18;
        QCOMPARE(Saved(*hosted.widget).Values[value], double(expected));
        auto* partner = Control<QWidget>(hosted.widget, qPrintable(spin));
        const int partnerValue = qobject_cast<QSpinBox*>(partner) ? qobject_cast<QSpinBox*>(partner)->value()
                                                                  : qobject_cast<QDial*>(partner)->value() % 360;
        QCOMPARE(partnerValue, expected);
    }

    void dialSettlesAtTheShortInterval()
    {
        SLogo hosted(photo, FilterId::Logo);
        hosted.widget->show();
        hosted.widget->Initialize();
        QTRY_COMPARE(hosted.states->count(), 1);
        auto* dial = Control<QDial>(hosted.widget, "dialRotation");
        dial->setFocus();
        QTest::keyClick(dial, Qt::Key_Up);
        QCOMPARE(hosted.widget->PreviewTimer()->interval(), 500);
        auto* spin = Control<QSpinBox>(hosted.widget, "spinRotation");
        QTest::keyClick(spin, Qt::Key_Up);
        QCOMPARE(hosted.widget->PreviewTimer()->interval(), 1000);
        QTRY_COMPARE(hosted.states->count(), 2);
        QCOMPARE(hosted.State(1).Values[7], 2.0);
    }

    void browseRemembersTheFolder()
    {
        CModalDriver driver;
        SLogo hosted(photo, FilterId::Logo);
        hosted.widget->show();
        hosted.widget->Initialize();
        QTRY_COMPARE(hosted.states->count(), 1);
        driver.Then(ChooseFile(logo));
        QTest::mouseClick(Control<QPushButton>(hosted.widget, "buttonBrowse"), Qt::LeftButton);
        QTRY_COMPARE(driver.StepsRun(), 1);
        QTRY_COMPARE(hosted.states->count(), 2);
        QCOMPARE(hosted.State(1).Texts[0], logo);
        QCOMPARE(ReadSettingString("GUI/WatermarkImagePath", QString()), dir.filePath("logos"));
        // The next browse starts there.
        driver.Then([this](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->directory().absolutePath(), dir.filePath("logos"));
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        QTest::mouseClick(Control<QPushButton>(hosted.widget, "buttonBrowse"), Qt::LeftButton);
        QTRY_COMPARE(driver.StepsRun(), 2);
        QTest::qWait(600);
        QCOMPARE(hosted.states->count(), 2);
        QCOMPARE(Saved(*hosted.widget).Texts[0], logo);
    }

    // An on-photo drag: the controls follow, one state with the record as it came, no preview,
    // although the rotation's spin box moves its dial.
    void overlayEditArrivesAsALoad()
    {
        SLogo hosted(photo, FilterId::Logo);
        hosted.widget->Initialize();
        QTRY_COMPARE(hosted.states->count(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!hosted.host.view->IsBusy(), 10000);
        hosted.host.view->ClearFilters();
        SFilterRecord dragged = hosted.State(0);
        dragged.Values[1] = 120.4;
        dragged.Values[6] = 150.7;
        dragged.Values[7] = 33.3;
        hosted.widget->Load(dragged, false);
        QCOMPARE(hosted.states->count(), 2);
        QVERIFY(SameRecord(hosted.State(1), dragged));
        QVERIFY(!hosted.widget->PreviewTimer()->isActive());
        QTest::qWait(1200);
        QCOMPARE(hosted.states->count(), 2);
        QVERIFY(hosted.host.view->Filters().isEmpty());
        QCOMPARE(Control<QDial>(hosted.widget, "dialRotation")->value(), 33);
        const SFilterRecord saved = Saved(*hosted.widget);
        QCOMPARE(saved.Values[1], 120.0);
        QCOMPARE(saved.Values[6], 150.0);
        QCOMPARE(saved.Values[7], 33.0);
    }

    void setUpRunsOnce()
    {
        CFilterLogo widget(nullptr, FilterId::Logo);
        QSignalSpy states(&widget, &CFilterLogo::SaveState);
        for (int i = 0; i < 3; ++i) {
            widget.Initialize();
            widget.Load(Saved(widget), true);
        }
        QCOMPARE(widget.findChildren<QTimer*>().size(), 1);
        QCOMPARE(Control<QComboBox>(&widget, "comboPlacement")->count(), 9);
        QTRY_COMPARE(states.count(), 1);
    }

    void factoryMakesIt()
    {
        QWidget parent;
        const SFilterWidget made = CreateFilterWidget(FilterId::Logo, &parent);
        QVERIFY(qobject_cast<CFilterLogo*>(made.Widget));
        QCOMPARE(made.Widget->objectName(), QString("CFilterLogo"));
    }
};

QTEST_MAIN(TestFilterLogo)
#include "tst_filterlogo.moc"
