// The text and logo watermark pages inside the real filter settings dialog, driven as a person
// drives them on a camera photo: typing, the keyword menu, combo boxes, dials, check boxes, the
// file and colour dialogs, and a drag of the watermark on the preview; OK then writes exactly
// what the page shows.
#include "filters/MarkWidgetTests.h"
#include "gui/ColorPicker.h"
#include "model/FiltersEnum.h"
#include "model/SettingsStore.h"
#include "model/UserProfile.h"
#include "engine/filters/ImageFilters.h"
#include "preview/ControlImage.h"
#include "preview/OverlayPlacement.h"
#include "preview/PreviewTestPhotos.h"
#include "step2/FilterSettings.h"
#include "support/HeavyText.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDial>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace MarkTest;

class TestFilterSettingsMarks : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString logo;

    template <class T>
    static T* Child(QWidget* parent, const char* name)
    {
        T* child = parent->findChild<T*>(QString::fromLatin1(name));
        if (!child)
            qFatal("no child %s", name);
        return child;
    }


    static void ClickOk(QWidget* dialog)
    {
        auto* box = Child<QDialogButtonBox>(dialog, "buttonBox");
        QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
    }

    static void Tick(QCheckBox* box)
    {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    }

    static void Type(QSpinBox* spin, const QString& text)
    {
        spin->setFocus();
        spin->selectAll();
        QTest::keyClicks(spin, text);
    }

    static void Keys(QWidget* control, Qt::Key key, int times)
    {
        control->setFocus();
        for (int i = 0; i < times; ++i)
            QTest::keyClick(control, key);
    }

    static SImageRecord Photo()
    {
        SImageRecord photo;
        photo.Path = TestSupport::dataFile("camera/olympus-c3000.jpg");
        photo.Folder = photo.Path.left(photo.Path.lastIndexOf('/'));
        // The Step 2 page's current photo, which the on-photo frame belongs to.
        CUserProfile::GetInstance()->CurrentPhotoPath = photo.Path;
        return photo;
    }

    static SFilterRecord New(int32_t id, const char* name)
    {
        SFilterRecord rec;
        rec.Id = id;
        rec.Name = name;
        rec.Active = true;
        return rec;
    }

    static bool Settled(CFilterSettings* dialog)
    {
        auto* view = Child<CControlImage>(dialog, "scrollFilter");
        return QTest::qWaitFor([&] { return view->IsImageShown() && !view->IsBusy() && view->OverlayLabel()
                                            && view->OverlayLabel()->isVisible(); },
                               20000)
            || (qWarning("view: shown %d busy %d overlay %p visible %d filters %d", view->IsImageShown(), view->IsBusy(),
                         (void*)view->OverlayLabel(), view->OverlayLabel() ? view->OverlayLabel()->isVisible() : -1,
                         int(view->Filters().size())),
                false);
    }

    // The longest the window's thread went without running a 10 ms timer.
    class CTicker
    {
    public:
        CTicker()
        {
            timer.setTimerType(Qt::PreciseTimer);
            QObject::connect(&timer, &QTimer::timeout, [this] { longest = std::max(longest, clock.restart()); });
            clock.start();
            timer.start(10);
        }
        qint64 LongestMs() const { return std::max(longest, clock.elapsed()); }

    private:
        QTimer timer;
        QElapsedTimer clock;
        qint64 longest = 0;
    };

    // A drag of the watermark's frame on the filtered preview, by delta, as the mouse does it.
    static void DragFrame(QWidget* dialog, QPoint delta)
    {
        auto* view = Child<CControlImage>(dialog, "scrollFilter");
        QLabel* frame = view->OverlayLabel();
        const QPoint start = frame->geometry().center();
        QWidget* contents = view->widget();
        auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
            QWidget* target = contents->childAt(at) ? contents->childAt(at) : contents;
            const QPointF local = target->mapFrom(contents, at);
            QMouseEvent event(type, local, target->mapToGlobal(local), button, buttons, Qt::NoModifier);
            QApplication::sendEvent(target, &event);
        };
        send(QEvent::MouseMove, start, Qt::NoButton, Qt::NoButton);
        send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        for (int step = 1; step <= 4; ++step)
            send(QEvent::MouseMove, start + delta * step / 4, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, start + delta, Qt::LeftButton, Qt::NoButton);
    }

private slots:
    void initTestCase()
    {
        PreviewTest::SetUpEngine();
        RegisterFilterRecordMetaType();
        CFiltersEnum::GetInstance()->GenerateList();
        QVERIFY(dir.isValid());
        QVERIFY(QDir().mkpath(dir.filePath("logos")));
        logo = dir.filePath("logos/studio mark.png");
        QVERIFY(PreviewTest::MakeTransparentPng(logo, 120, 60));
    }

    void init() { WriteSettingInt("GUI/FilterSettings.ShowPreview", 1); }

    void textEditedByHand()
    {
        CModalDriver driver;
        int statesAfterEdits = 0;
        driver.Then([&](QWidget* w) {
            auto* dialog = static_cast<CFilterSettings*>(w);
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
            QVERIFY(Settled(dialog));
            QCOMPARE(dialog->States().Count, 1);
            // The photo is shown whole beside the page: the fit of the view as it is laid out.
            auto* view = Child<CControlImage>(w, "scrollFilter");
            QCOMPARE(view->Zoom(), view->FitZoom());
            QVERIFY(view->x() + view->width() <= Child<QWidget>(w, "widgetFilter")->x());

            auto* text = Child<QPlainTextEdit>(w, "editText");
            text->setFocus();
            text->selectAll();
            QTest::keyClicks(text, "Ann Lee ");
            QTest::keyClick(text, Qt::Key_Return);
            QTest::keyClicks(text, "Shot on ");
            CMenuDriver menus({"Camera", "Camera Model"});
            QTest::mouseClick(Child<QPushButton>(w, "buttonAddKeyword"), Qt::LeftButton);
            QCOMPARE(menus.Left(), 0);
            // Left-aligned, in the top-left corner.
            Keys(Child<QComboBox>(w, "comboAlignment"), Qt::Key_Up, 1);
            Keys(Child<QComboBox>(w, "comboPlacement"), Qt::Key_Home, 1);
            Type(Child<QSpinBox>(w, "spinDeltaX"), "40");
            // The rotation dial turned back by two steps from 0: it wraps to 358.
            Keys(Child<QDial>(w, "dialRotation"), Qt::Key_Down, 2);
            Type(Child<QSpinBox>(w, "spinLineSpacing"), "-4");

            Child<QTabWidget>(w, "tabWidget")->setCurrentIndex(1);
            Type(Child<QSpinBox>(w, "spinAlpha"), "35");
            Tick(Child<QCheckBox>(w, "checkUseStroke"));

            Child<QTabWidget>(w, "tabWidget")->setCurrentIndex(2);
            Tick(Child<QCheckBox>(w, "checkUseBox"));
            Type(Child<QSpinBox>(w, "spinBoxOffset"), "25");
            driver.Then([](QWidget* modal) {
                auto* colours = qobject_cast<QColorDialog*>(modal);
                QVERIFY(colours);
                colours->setCurrentColor(QColor(20, 30, 40));
                QTest::keyClick(modal, Qt::Key_Return);
            });
            QTest::mouseClick(Child<CColorPicker>(w, "CPBoxColor"), Qt::LeftButton);
            Keys(Child<QDial>(w, "dialShadowAngle"), Qt::Key_Up, 45);

            // The edits settle into one further state and a preview with them.
            QVERIFY(QTest::qWaitFor([&] { return dialog->States().Count >= 2; }, 5000));
            QVERIFY(Settled(dialog));
            statesAfterEdits = dialog->States().Count;
            ClickOk(w);
        });
        SFilterRecord record = New(FilterId::Text, "Text");
        QVERIFY(CFilterSettings::EditFilter(nullptr, record, Photo()));
        QCOMPARE(driver.StepsRun(), 2);
        QVERIFY(statesAfterEdits >= 2);
        QCOMPARE(record.Id, int32_t(FilterId::Text));
        QCOMPARE(int(record.ValueCount), 32);
        QCOMPARE(int(record.TextCount), 3);
        QCOMPARE(record.Texts[0], QString("Ann Lee \nShot on [CameraModel]"));
        QCOMPARE(record.Texts[1], QString("Arial"));
        QCOMPARE(record.Values[0], 0.0);
        QCOMPARE(record.Values[1], 0.0);
        QCOMPARE(record.Values[2], 40.0);
        QCOMPARE(record.Values[3], 100.0);
        QCOMPARE(record.Values[4], 358.0);
        QCOMPARE(record.Values[5], -4.0);
        QCOMPARE(record.Values[16], 35.0);
        QCOMPARE(record.Values[18], 0.0);   // the stroke was on: the click turned it off
        QCOMPARE(record.Values[22], 1.0);
        QCOMPARE(record.Values[23], double(QColor(20, 30, 40).rgb()));
        QCOMPARE(record.Values[25], 25.0);
        QCOMPARE(record.Values[30], 0.0);   // 315 + 45 wraps to 0
        QCOMPARE(record.Values[9], 48.0);
    }

    // The picture of a text at the far ends of its ranges (three lines turned 45 degrees, the
    // widest outline, the largest line spacing, blur and shadow) is drawn while the window goes
    // on answering; the frame then lies exactly where the engine puts the text at display scale.
    void heavyTextNeverBlocksTheWindow()
    {
        CModalDriver driver;
        qint64 longestMs = -1;
        QRect frame;
        QRect engineRect;
        driver.Then([&](QWidget* w) {
            auto* dialog = static_cast<CFilterSettings*>(w);
            CTicker ticker;
            QVERIFY(Settled(dialog));
            longestMs = ticker.LongestMs();
            auto* view = Child<CControlImage>(w, "scrollFilter");
            frame = view->OverlayLabel()->geometry();
            const OverlayEdit::SDisplayGeometry shown =
                OverlayEdit::DisplayGeometry(view->viewport()->size(), view->ResultSize());
            CImageFilters engine;
            QImage picture;
            engine.RenderText(picture, engineRect, view->Filters().first(), view->Path(), shown.Displayed.width(),
                              shown.Displayed.height(), shown.Scale, shown.Offset.x(), shown.Offset.y(), true);
            ClickOk(w);
        });
        SFilterRecord record = HeavyTextRecord(QStringLiteral("Copyright\n2026\nHollowbrook"), 48, 45);
        record.Name = QStringLiteral("Text");
        QVERIFY(CFilterSettings::EditFilter(nullptr, record, Photo()));
        QCOMPARE(driver.StepsRun(), 1);
        // Drawing this text takes a second or more; the window's thread only ever waits for
        // small things (a loaded machine may stretch them).
        QVERIFY2(longestMs < 300, qPrintable(QString("the window did not answer for %1 ms").arg(longestMs)));
        QVERIFY(!engineRect.isEmpty());
        QCOMPARE(frame, engineRect);
    }

    void logoEditedByHand()
    {
        CModalDriver driver;
        driver.Then([&](QWidget* w) {
            auto* dialog = static_cast<CFilterSettings*>(w);
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
            QVERIFY(Settled(dialog));
            // The sample logo's path is in view.
            QVERIFY(Child<QLineEdit>(w, "editImagePath")->text().endsWith("Sample.png"));
            driver.Then(ChooseFile(logo));
            QTest::mouseClick(Child<QPushButton>(w, "buttonBrowse"), Qt::LeftButton);
            QCOMPARE(Child<QLineEdit>(w, "editImagePath")->text(), QDir::toNativeSeparators(logo));
            Keys(Child<QComboBox>(w, "comboPlacement"), Qt::Key_Up, 4);   // Middle-Center
            Type(Child<QSpinBox>(w, "spinScale"), "0");                   // held at 1
            Type(Child<QSpinBox>(w, "spinScale"), "60");
            Keys(Child<QDial>(w, "dialRotation"), Qt::Key_Up, 30);
            Child<QTabWidget>(w, "tabWidget")->setCurrentIndex(1);
            Tick(Child<QCheckBox>(w, "checkUseShadow"));
            QVERIFY(!Child<QDial>(w, "dialShadowAngle")->isEnabled());
            Tick(Child<QCheckBox>(w, "checkUseStroke"));
            Type(Child<QSpinBox>(w, "spinStrokeWidth"), "3");
            QVERIFY(QTest::qWaitFor([&] { return dialog->States().Count >= 2; }, 5000));
            QVERIFY(Settled(dialog));
            // The preview shows the chosen picture.
            QCOMPARE(Child<CControlImage>(w, "scrollFilter")->Filters().first().Texts[0], logo);
            ClickOk(w);
        });
        SFilterRecord record = New(FilterId::Logo, "Logo");
        QVERIFY(CFilterSettings::EditFilter(nullptr, record, Photo()));
        QCOMPARE(driver.StepsRun(), 2);
        QCOMPARE(int(record.ValueCount), 20);
        QCOMPARE(record.Texts[0], logo);
        QCOMPARE(record.Values[0], 4.0);
        QCOMPARE(record.Values[6], 60.0);
        QCOMPARE(record.Values[7], 30.0);
        QCOMPARE(record.Values[10], 1.0);
        QCOMPARE(record.Values[13], 3.0);
        QCOMPARE(record.Values[14], 0.0);
        QCOMPARE(ReadSettingString("GUI/WatermarkImagePath", QString()), dir.filePath("logos"));
    }

    // Ctrl+Z and Ctrl+Y typed in a number field walk the dialog's history, not the field's own
    // undo; in the multi-line text they stay the text's own.
    void historyKeysWhereverTheFocusIs()
    {
        CModalDriver driver;
        int before = 0;
        QList<int> currents;
        QList<int> scales;
        driver.Then([&](QWidget* w) {
            auto* dialog = static_cast<CFilterSettings*>(w);
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
            QVERIFY(Settled(dialog));
            auto* scale = Child<QSpinBox>(w, "spinScale");
            const int first = scale->value();
            before = dialog->States().Count;
            Type(scale, "60");
            QVERIFY(QTest::qWaitFor([&] { return dialog->States().Count == before + 1; }, 5000));
            QVERIFY(scale->hasFocus());
            QTest::keyClick(scale, Qt::Key_Z, Qt::ControlModifier);
            currents << dialog->States().Current;
            scales << scale->value();
            QTest::keyClick(scale, Qt::Key_Y, Qt::ControlModifier);
            currents << dialog->States().Current;
            scales << scale->value();
            // The history's own restores record nothing.
            QTest::qWait(1500);
            currents << dialog->States().Count;
            scales << first;
            ClickOk(w);
        });
        SFilterRecord record = New(FilterId::Logo, "Logo");
        QVERIFY(CFilterSettings::EditFilter(nullptr, record, Photo()));
        QCOMPARE(driver.StepsRun(), 1);
        QCOMPARE(currents, (QList<int>{before, before + 1, before + 1}));
        QCOMPARE(scales.mid(1, 1), QList<int>{60});
        QCOMPARE(scales.at(0), scales.at(2));
    }

    void undoKeyInTheMultiLineTextStaysThere()
    {
        CModalDriver driver;
        int current = -1;
        int after = -1;
        QString text;
        driver.Then([&](QWidget* w) {
            auto* dialog = static_cast<CFilterSettings*>(w);
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
            QVERIFY(Settled(dialog));
            auto* edit = Child<QPlainTextEdit>(w, "editText");
            edit->setFocus();
            edit->moveCursor(QTextCursor::End);
            QTest::keyClicks(edit, " more");
            current = dialog->States().Current;
            QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
            after = dialog->States().Current;
            text = edit->toPlainText();
            ClickOk(w);
        });
        SFilterRecord record = New(FilterId::Text, "Text");
        QVERIFY(CFilterSettings::EditFilter(nullptr, record, Photo()));
        QCOMPARE(after, current);
        QVERIFY(!text.endsWith(" more"));
    }

    // A drag on the preview moves the watermark: the page shows the new offsets, the drag's
    // record becomes a history state, and OK writes whole pixels.
    void dragOnThePreview_data()
    {
        QTest::addColumn<int>("typeId");
        QTest::addColumn<int>("deltaX");
        QTest::addColumn<int>("deltaY");
        QTest::newRow("text") << int(FilterId::Text) << 2 << 3;
        QTest::newRow("logo") << int(FilterId::Logo) << 1 << 2;
    }

    void dragOnThePreview()
    {
        QFETCH(int, typeId);
        QFETCH(int, deltaX);
        QFETCH(int, deltaY);
        CModalDriver driver;
        double shownX = 0;
        double shownY = 0;
        int states = 0;
        driver.Then([&](QWidget* w) {
            auto* dialog = static_cast<CFilterSettings*>(w);
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
            QVERIFY(Settled(dialog));
            const int before = dialog->States().Count;
            DragFrame(w, QPoint(-60, -40));
            QVERIFY(QTest::qWaitFor([&] { return dialog->States().Count > before; }, 5000));
            states = dialog->States().Count - before;
            shownX = Child<QSpinBox>(w, "spinDeltaX")->value();
            shownY = Child<QSpinBox>(w, "spinDeltaY")->value();
            ClickOk(w);
        });
        SFilterRecord record = New(typeId, typeId == FilterId::Text ? "Text" : "Logo");
        QVERIFY(CFilterSettings::EditFilter(nullptr, record, Photo()));
        QCOMPARE(states, 1);
        // Bottom placements count from the right and bottom edges: a drag up and left grows them.
        const double startX = typeId == FilterId::Text ? 0 : 50;
        const double startY = typeId == FilterId::Text ? 100 : 50;
        QVERIFY2(record.Values[deltaY] > startY, qPrintable(QString::number(record.Values[deltaY])));
        if (typeId == FilterId::Logo)
            QVERIFY2(record.Values[deltaX] > startX, qPrintable(QString::number(record.Values[deltaX])));
        QCOMPARE(record.Values[deltaX], shownX);
        QCOMPARE(record.Values[deltaY], shownY);
        QCOMPARE(record.Values[deltaX], std::trunc(record.Values[deltaX]));
        QCOMPARE(record.Values[deltaY], std::trunc(record.Values[deltaY]));
    }
};

QTEST_MAIN(TestFilterSettingsMarks)
#include "tst_filtersettings_marks.moc"
