// The Text filter's settings page: a new filter's record, the enabling rules, the font dialog,
// the texture picture, the colour pickers, the keyword menu and the on-photo edits that come
// back as a load.
#include "engine/marks/OverlayGeometry.h"
#include "filters/FilterText.h"
#include "filters/FilterWidgets.h"
#include "gui/ColorPicker.h"
#include "MarkWidgetTests.h"
#include "model/SettingsStore.h"
#include "platform/DataFolder.h"
#include "preview/PreviewTestPhotos.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDial>
#include <QFontComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

using namespace MarkTest;

class TestFilterText : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString photo;
    QString texture;

    using SText = SHosted<CFilterText>;

    template <class T>
    static T* Control(QWidget* w, const char* name)
    {
        T* control = w->findChild<T*>(name);
        if (!control)
            qFatal("no control %s", name);
        return control;
    }

    static SFilterRecord Saved(CFilterText& widget)
    {
        SFilterRecord rec;
        widget.Save(&rec);
        return rec;
    }

    // A widget shown on its own, started with the defaults and settled.
    static void Start(SText& hosted)
    {
        hosted.host.window->resize(760, 700);
        hosted.widget->resize(260, 600);
        hosted.widget->show();
        hosted.widget->Initialize();
        QTRY_COMPARE(hosted.states->count(), 1);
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
        QVERIFY(QDir().mkpath(dir.filePath("Wood")));
        texture = dir.filePath("Wood/oak.png");
        QVERIFY(PreviewTest::MakeTransparentPng(texture, 32, 32));
    }

    void newFilterRecord()
    {
        SText hosted(photo, FilterId::Text);
        hosted.widget->Initialize();
        QCOMPARE(hosted.states->count(), 0);
        QTRY_COMPARE(hosted.states->count(), 1);
        const SFilterRecord state = hosted.State(0);
        const QList<double> expected{1, 7, 0, 100, 0, 0, 0, 0, 0, 48, 0, 0, 0, 0, 4282568191.0, 0,
                                     20, 0, 1, 4278190080.0, 10, 1, 0, 4294967295.0, 0, 10, 1, 4278190080.0,
                                     50, 15, 315, 5};
        QCOMPARE(int(state.ValueCount), 32);
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(state.Values[i] == expected.at(i), qPrintable(QString("value %1: %2").arg(i).arg(state.Values[i])));
        QCOMPARE(state.Values[14], double(QColor(66, 205, 255).rgb()));
        QCOMPARE(int(state.TextCount), 3);
        QCOMPARE(state.Texts[0], QString("Copyright [Copyright] Hollowbrook"));
        QCOMPARE(state.Texts[1], QString("Arial"));
        QCOMPARE(state.Texts[2], Platform::DataFile("Sample.png"));
        QCOMPARE(Control<QComboBox>(hosted.widget, "comboPlacement")->currentText(), QString("Bottom-Center"));
        QCOMPARE(Control<QComboBox>(hosted.widget, "comboAlignment")->currentText(), QString("Align Center"));
        // Texture, box and tile off; stroke and shadow on.
        for (const char* name : {"buttonBrowseTexture", "editTexturePath", "CPBoxColor", "sliderTileOffsetX"})
            QVERIFY2(!Control<QWidget>(hosted.widget, name)->isEnabled(), name);
        for (const char* name : {"CPFontColor", "CPStrokeColor", "dialShadowAngle", "comboPlacement"})
            QVERIFY2(Control<QWidget>(hosted.widget, name)->isEnabled(), name);
        // The first preview starts at once, with the widget's type and the catalogue's name.
        QCOMPARE(hosted.host.view->Filters().size(), 1);
        QCOMPARE(hosted.host.view->Filters().first().Id, int32_t(FilterId::Text));
        QCOMPARE(hosted.host.view->Filters().first().Name, QString("Text"));
        QTRY_VERIFY_WITH_TIMEOUT(hosted.host.view->IsImageShown() && !hosted.host.view->IsBusy(), 10000);
    }

    void enablingRules_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("enabledWhenTicked");
        QTest::addColumn<QStringList>("disabledWhenTicked");
        QTest::newRow("tile") << "checkUseTile" << 0 << QStringList{"sliderTileOffsetX", "sliderTileOffsetY"}
                              << QStringList{"comboPlacement", "spinDeltaX", "spinDeltaY"};
        QTest::newRow("texture") << "checkUseTexture" << 1 << QStringList{"buttonBrowseTexture", "editTexturePath"}
                                 << QStringList{"CPFontColor"};
        QTest::newRow("stroke") << "checkUseStroke" << 1
                                << QStringList{"CPStrokeColor", "spinStrokeAlpha", "spinStrokeWidth"} << QStringList{};
        QTest::newRow("box") << "checkUseBox" << 2 << QStringList{"CPBoxColor", "spinBoxAlpha", "spinBoxOffset"}
                             << QStringList{};
        QTest::newRow("shadow") << "checkUseShadow" << 2
                                << QStringList{"CPShadowColor", "spinShadowAlpha", "sliderShadowDistance",
                                               "spinShadowAngle", "dialShadowAngle", "sliderShadowBlur"}
                                << QStringList{};
    }

    void enablingRules()
    {
        QFETCH(QString, box);
        QFETCH(int, tab);
        QFETCH(QStringList, enabledWhenTicked);
        QFETCH(QStringList, disabledWhenTicked);
        SText hosted(photo, FilterId::Text);
        Start(hosted);
        Control<QTabWidget>(hosted.widget, "tabWidget")->setCurrentIndex(tab);
        auto* check = Control<QCheckBox>(hosted.widget, qPrintable(box));
        for (int round = 0; round < 2; ++round) {
            QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
            const bool ticked = check->isChecked();
            for (const QString& name : enabledWhenTicked)
                QVERIFY2(Control<QWidget>(hosted.widget, qPrintable(name))->isEnabled() == ticked, qPrintable(name));
            for (const QString& name : disabledWhenTicked)
                QVERIFY2(Control<QWidget>(hosted.widget, qPrintable(name))->isEnabled() == !ticked, qPrintable(name));
        }
        // What a disabled control holds stays in the record.
        const SFilterRecord saved = Saved(*hosted.widget);
        QCOMPARE(saved.Values[1], 7.0);
        QCOMPARE(saved.Values[3], 100.0);
        QCOMPARE(saved.Values[14], 4282568191.0);
        QCOMPARE(saved.Texts[2], Platform::DataFile("Sample.png"));
        // The texture's path is shown, not hidden.
        QVERIFY(!Control<QLineEdit>(hosted.widget, "editTexturePath")->isHidden());
    }

    void loadTruncates_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<double>("stored");
        QTest::addColumn<double>("saved");
        QTest::newRow("font size 36.7") << 9 << 36.7 << 36.0;
        QTest::newRow("alignment 2.9 is right") << 0 << 2.9 << 2.0;
        QTest::newRow("font size capped") << 9 << 250000.0 << 1000.0;
        QTest::newRow("rotation 12.6") << 4 << 12.6 << 12.0;
        QTest::newRow("rotation 370 folds") << 4 << 370.0 << 10.0;
        QTest::newRow("box offset held at 500") << 25 << 800.0 << 500.0;
        QTest::newRow("bold 0.5 ticks") << 10 << 0.5 << 1.0;
        QTest::newRow("outline width beyond the offer kept") << 21 << 30000.0 << 30000.0;
        QTest::newRow("outline width 80 kept") << 21 << 80.0 << 80.0;
        QTest::newRow("outline width held at its largest") << 21 << 90000.0 << 30000.0;
        QTest::newRow("line spacing 30000 kept") << 5 << 30000.0 << 30000.0;
        QTest::newRow("line spacing -30000 kept") << 5 << -30000.0 << -30000.0;
    }

    void loadTruncates()
    {
        QFETCH(int, value);
        QFETCH(double, stored);
        QFETCH(double, saved);
        CFilterText widget(nullptr, FilterId::Text);
        widget.Initialize();
        SFilterRecord rec = Saved(widget);
        rec.Values[value] = stored;
        widget.Load(rec, true);
        QCOMPARE(Saved(widget).Values[value], saved);
    }

    // The line spacing box offers its whole range; the outline width box what the engine draws
    // quickly. A wider stored outline is shown as stored, and the box offers no more than that
    // for the next filter's values.
    void outlineAndSpacingBoxes()
    {
        SText hosted(photo, FilterId::Text);
        Start(hosted);
        auto* width = Control<QSpinBox>(hosted.widget, "spinStrokeWidth");
        auto* spacing = Control<QSpinBox>(hosted.widget, "spinLineSpacing");
        QCOMPARE(width->maximum(), OverlayGeometry::OfferedTextOutlineWidth);
        QCOMPARE(spacing->minimum(), -30000);
        QCOMPARE(spacing->maximum(), 30000);
        Control<QTabWidget>(hosted.widget, "tabWidget")->setCurrentIndex(1);
        width->setFocus();
        width->selectAll();
        QTest::keyClicks(width, "30000");
        QTest::keyClick(width, Qt::Key_PageUp);
        QTest::keyClick(width, Qt::Key_Enter);
        QVERIFY(width->value() <= OverlayGeometry::OfferedTextOutlineWidth);
        QCOMPARE(Saved(*hosted.widget).Values[21], double(width->value()));

        SFilterRecord wide = Saved(*hosted.widget);
        wide.Values[21] = 5000;
        hosted.widget->Load(wide, true);
        QCOMPARE(width->value(), 5000);
        QCOMPARE(Saved(*hosted.widget).Values[21], 5000.0);
        hosted.widget->Initialize();
        QCOMPARE(width->value(), 1);
        QCOMPARE(width->maximum(), OverlayGeometry::OfferedTextOutlineWidth);
    }

    // A corner drag on the preview leaves 38.22 and 12.6: the controls show 38 and 12, the state
    // carries the record unchanged, and the next save writes whole numbers.
    void overlayEditArrivesAsALoad()
    {
        SText hosted(photo, FilterId::Text);
        hosted.widget->Initialize();
        QTRY_COMPARE(hosted.states->count(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!hosted.host.view->IsBusy(), 10000);
        hosted.host.view->ClearFilters();
        SFilterRecord dragged = hosted.State(0);
        dragged.Values[9] = 38.22;
        dragged.Values[4] = 12.6;
        hosted.widget->Load(dragged, false);
        QCOMPARE(hosted.states->count(), 2);
        QVERIFY(SameRecord(hosted.State(1), dragged));
        QVERIFY(!hosted.widget->PreviewTimer()->isActive());
        QTest::qWait(1200);
        QCOMPARE(hosted.states->count(), 2);
        QVERIFY(hosted.host.view->Filters().isEmpty());
        QCOMPARE(Control<QSpinBox>(hosted.widget, "spinRotation")->value(), 12);
        QCOMPARE(Control<QDial>(hosted.widget, "dialRotation")->value(), 12);
        const SFilterRecord saved = Saved(*hosted.widget);
        QCOMPARE(saved.Values[9], 38.0);
        QCOMPARE(saved.Values[4], 12.0);
    }

    void keywordMenu_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("expected");
        const QString text = "Copyright [Copyright] Hollowbrook";
        QTest::newRow("source file name") << QStringList{"File", "Source Filename"} << text + "[Filename]";
        QTest::newRow("a sign") << QStringList{"Symbols", QString("Trademark ") + QChar(0x2122)} << text + "[Trademark]";
        QTest::newRow("the photo's copyright") << QStringList{"Origin", "Copyright"} << text + "[OriginCopyright]";
        QTest::newRow("camera model") << QStringList{"Camera", "Camera Model"} << text + "[CameraModel]";
        QTest::newRow("altitude") << QStringList{"GPS", "Altitude"} << text + "[GPSAltitude]";
        QTest::newRow("closed without a choice") << QStringList{""} << text;
    }

    void keywordMenu()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, expected);
        SText hosted(photo, FilterId::Text);
        Start(hosted);
        auto* edit = Control<QPlainTextEdit>(hosted.widget, "editText");
        // The cursor at the start: the token still goes to the very end.
        edit->moveCursor(QTextCursor::Start);
        CTraceCatcher trace;
        CMenuDriver menus(clicks);
        QTest::mouseClick(Control<QPushButton>(hosted.widget, "buttonAddKeyword"), Qt::LeftButton);
        QCOMPARE(menus.Left(), 0);
        QCOMPARE(edit->toPlainText(), expected);
        const bool chosen = !clicks.first().isEmpty();
        QCOMPARE(trace.Lines().filter("CFilterText::SlotKeyword").size(), chosen ? 1 : 0);
        QTRY_COMPARE(hosted.states->count(), chosen ? 2 : 1);
        QTest::qWait(chosen ? 0 : 1100);
        QCOMPARE(hosted.states->count(), chosen ? 2 : 1);
        QCOMPARE(hosted.State(hosted.states->count() - 1).Texts[0], expected);
    }

    // With a translation installed, "Symbols" and "File" keep their English titles; the other
    // titles and every entry are translated, the signs stay after the translated names.
    void keywordMenuTranslation()
    {
        class CMarkingTranslator : public QTranslator
        {
        public:
            QString translate(const char* context, const char* source, const char*, int) const override
            {
                return QByteArray(context) == "CFilterText" ? QStringLiteral("T:") + QString::fromUtf8(source)
                                                            : QString();
            }
            bool isEmpty() const override { return false; }
        };
        CMarkingTranslator translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        SText hosted(photo, FilterId::Text);
        Start(hosted);
        QStringList titles;
        QStringList symbols;
        QStringList camera;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu || !menu->isVisible())
                return;
            for (QAction* action : menu->actions()) {
                titles << action->text();
                const QMenu* group = action->menu();
                QStringList* kept = group->objectName() == "menuKeywordsSymbols"  ? &symbols
                                    : group->objectName() == "menuKeywordsCamera" ? &camera
                                                                                  : nullptr;
                for (QAction* entry : group->actions())
                    if (kept)
                        kept->append(entry->text());
            }
            poll.stop();
            QTest::keyClick(menu, Qt::Key_Escape);
        });
        poll.start(20);
        QTest::mouseClick(Control<QPushButton>(hosted.widget, "buttonAddKeyword"), Qt::LeftButton);
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(titles, (QStringList{"Symbols", "File", "T:Origin", "T:Image", "T:Camera", "T:GPS"}));
        QCOMPARE(symbols, (QStringList{QString("T:Copyright ") + QChar(0x00A9), QString("T:Registered ") + QChar(0x00AE),
                                       QString("T:Trademark ") + QChar(0x2122), QString("T:Servicemark ") + QChar(0x2120)}));
        QCOMPARE(camera.size(), 7);
        QCOMPARE(camera.first(), QString("T:Camera Maker"));
        // Tokens are never translated.
        QCOMPARE(Control<QPlainTextEdit>(hosted.widget, "editText")->toPlainText(),
                 QString("Copyright [Copyright] Hollowbrook"));
    }

    void keywordIdsAppendTheirTokens()
    {
        CFilterText widget(nullptr, FilterId::Text);
        widget.Initialize();
        CTraceCatcher trace;
        widget.SlotKeyword(200);
        widget.SlotKeyword(200);
        QCOMPARE(Saved(widget).Texts[0], QString("Copyright [Copyright] Hollowbrook[Filename][Filename]"));
        auto* edit = Control<QPlainTextEdit>(&widget, "editText");
        edit->moveCursor(QTextCursor::End);
        widget.SlotKeyword(999);
        QCOMPARE(Saved(widget).Texts[0], QString("Copyright [Copyright] Hollowbrook[Filename][Filename]"));
        // The text was set again: the cursor is back at the start.
        QCOMPARE(edit->textCursor().position(), 0);
        const QStringList lines = trace.Lines().filter("CFilterText::SlotKeyword");
        QCOMPARE(lines.size(), 3);
        QVERIFY2(lines.at(0).endsWith("CFilterText::SlotKeyword. [200]"), qPrintable(lines.at(0)));
        QVERIFY2(lines.at(2).endsWith("CFilterText::SlotKeyword. [999]"), qPrintable(lines.at(2)));
    }

    void fontDialogAndReset()
    {
        SText hosted(photo, FilterId::Text);
        Start(hosted);
        Control<QTabWidget>(hosted.widget, "tabWidget")->setCurrentIndex(1);
        CModalDriver driver;
        driver.Then([](QWidget* modal) {
            QCOMPARE(modal->objectName(), QString("CDialogFont"));
            auto* family = modal->findChild<QFontComboBox*>("comboFont");
            auto* size = modal->findChild<QComboBox*>("comboFontSize");
            QVERIFY(family && size);
            // The size comes in as the widget's.
            QCOMPARE(size->currentText(), QString("48"));
            family->lineEdit()->selectAll();
            QTest::keyClicks(family->lineEdit(), "Liberation Serif");
            QTest::keyClick(family->lineEdit(), Qt::Key_Return);
            size->lineEdit()->selectAll();
            QTest::keyClicks(size->lineEdit(), "20");
            QTest::mouseClick(modal->findChild<QCheckBox*>("checkBold"), Qt::LeftButton, {}, QPoint(5, 5));
            QTest::mouseClick(modal->findChild<QPushButton*>("buttonOK"), Qt::LeftButton);
        });
        QTest::mouseClick(Control<QPushButton>(hosted.widget, "buttonFont"), Qt::LeftButton);
        QCOMPARE(driver.StepsRun(), 1);
        QTRY_COMPARE(hosted.states->count(), 2);
        SFilterRecord state = hosted.State(1);
        QCOMPARE(state.Texts[1], QString("Liberation Serif"));
        QCOMPARE(state.Values[9], 20.0);
        QCOMPARE(state.Values[10], 1.0);
        QCOMPARE(state.Values[11], 0.0);

        // Cancel keeps the font.
        driver.Then(Cancel());
        QTest::mouseClick(Control<QPushButton>(hosted.widget, "buttonFont"), Qt::LeftButton);
        QCOMPARE(driver.StepsRun(), 2);
        QTest::qWait(1100);
        QCOMPARE(hosted.states->count(), 2);
        QCOMPARE(Saved(*hosted.widget).Texts[1], QString("Liberation Serif"));

        // Reset brings Arial 48 without style back.
        hosted.widget->Initialize();
        state = Saved(*hosted.widget);
        QCOMPARE(state.Texts[1], QString("Arial"));
        QCOMPARE(state.Values[9], 48.0);
        QCOMPARE(state.Values[10], 0.0);
    }

    void textureBrowse()
    {
        SText hosted(photo, FilterId::Text);
        Start(hosted);
        Control<QTabWidget>(hosted.widget, "tabWidget")->setCurrentIndex(1);
        auto* check = Control<QCheckBox>(hosted.widget, "checkUseTexture");
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
        CModalDriver driver;
        driver.Then(ChooseFile(texture));
        QTest::mouseClick(Control<QPushButton>(hosted.widget, "buttonBrowseTexture"), Qt::LeftButton);
        QCOMPARE(driver.StepsRun(), 1);
        QCOMPARE(Control<QLineEdit>(hosted.widget, "editTexturePath")->text(), QDir::toNativeSeparators(texture));
        QCOMPARE(ReadSettingString("GUI/WatermarkTextTexturePath", QString()), dir.filePath("Wood"));
        // The tick and the chosen file make one state, or two when the file dialog outlasted the
        // tick's wait (a busy machine): the last one has both.
        QTRY_VERIFY(hosted.states->count() >= 2 && hosted.State(hosted.states->count() - 1).Texts[2] == texture);
        QVERIFY(hosted.states->count() <= 3);
        QCOMPARE(hosted.State(hosted.states->count() - 1).Values[15], 1.0);
    }

    void colourPickerChangeGivesOneState()
    {
        SText hosted(photo, FilterId::Text);
        Start(hosted);
        Control<QTabWidget>(hosted.widget, "tabWidget")->setCurrentIndex(2);
        auto* box = Control<QCheckBox>(hosted.widget, "checkUseBox");
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        CModalDriver driver;
        driver.Then([](QWidget* modal) {
            auto* dialog = qobject_cast<QColorDialog*>(modal);
            QVERIFY(dialog);
            dialog->setCurrentColor(QColor(10, 20, 30));
            QTest::keyClick(modal, Qt::Key_Return);
        });
        QTest::mouseClick(Control<CColorPicker>(hosted.widget, "CPBoxColor"), Qt::LeftButton);
        QCOMPARE(driver.StepsRun(), 1);
        QTRY_COMPARE(hosted.states->count(), 2);
        QTest::qWait(1100);
        QCOMPARE(hosted.states->count(), 2);
        QCOMPARE(hosted.State(1).Values[22], 1.0);
        QCOMPARE(hosted.State(1).Values[23], double(QColor(10, 20, 30).rgb()));
    }

    void setUpRunsOnce()
    {
        CFilterText widget(nullptr, FilterId::Text);
        QSignalSpy states(&widget, &CFilterText::SaveState);
        for (int i = 0; i < 3; ++i) {
            widget.Initialize();
            widget.Load(Saved(widget), true);
        }
        QCOMPARE(widget.findChildren<QTimer*>().size(), 1);
        QCOMPARE(Control<QComboBox>(&widget, "comboPlacement")->count(), 9);
        QCOMPARE(Control<QComboBox>(&widget, "comboAlignment")->count(), 3);
        QTRY_COMPARE(states.count(), 1);
    }

    void factoryMakesIt()
    {
        QWidget parent;
        const SFilterWidget made = CreateFilterWidget(FilterId::Text, &parent);
        QVERIFY(qobject_cast<CFilterText*>(made.Widget));
        QCOMPARE(made.Widget->objectName(), QString("CFilterText"));
    }
};

QTEST_MAIN(TestFilterText)
#include "tst_filtertext.moc"
