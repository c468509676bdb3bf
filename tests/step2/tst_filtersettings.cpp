#include "filters/FilterBlank.h"
#include "preview/ControlImage.h"
#include "preview/PreviewTestPhotos.h"
#include "step2/FilterSettings.h"
#include "support/HelpPages.h"
#include "support/ModalDriver.h"
#include "support/ScreenReader.h"
#include "support/FilterRecords.h"
#include "support/TestSupport.h"
#include "support/UrlCatcher.h"

#include "model/SettingsStore.h"
#include "model/UserProfile.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QMouseEvent>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace PreviewTest;

// The filter settings dialog driven as a person drives it: it opens on a copy of the record,
// both previews start, Reset, Undo and Redo walk its own history (at most 50 states), Cancel
// leaves the record alone and stops the previews, OK writes what the widget shows.
class TestFilterSettings : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString bigPhoto;   // 4000 x 3000, slow enough to be busy when Cancel comes
    QString photo;      // 1600 x 1200

    template <class T>
    static T* Child(QWidget* parent, const char* name)
    {
        T* child = parent->findChild<T*>(QString::fromLatin1(name));
        if (!child)
            qFatal("no child %s", name);
        return child;
    }


    static void Click(QWidget* dialog, const char* button)
    {
        QTest::mouseClick(Child<QPushButton>(dialog, button), Qt::LeftButton);
    }

    static void ClickOk(QWidget* dialog)
    {
        auto* box = Child<QDialogButtonBox>(dialog, "buttonBox");
        QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
    }

    static void ClickCancel(QWidget* dialog)
    {
        auto* box = Child<QDialogButtonBox>(dialog, "buttonBox");
        QTest::mouseClick(box->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    }

    static SFilterRecord Stored()
    {
        SFilterRecord rec;
        rec.Id = FilterId::AutoRotate;
        rec.Name = "Auto Rotate";
        rec.Description = "upright";
        rec.ValueCount = 2;
        rec.Values[0] = 4;
        rec.Values[1] = 8;
        rec.TextCount = 1;
        rec.Texts[0] = "kept";
        rec.Active = false;
        return rec;
    }

    static SFilterRecord New()
    {
        SFilterRecord rec;
        rec.Id = FilterId::AutoRotate;
        rec.Name = "Auto Rotate";
        rec.Active = true;
        return rec;
    }

    static SImageRecord Photo(const QString& path)
    {
        SImageRecord photo;
        photo.Path = path;
        photo.Folder = path.left(path.lastIndexOf('/'));
        return photo;
    }

    // Waits for the widget's state after a click, as a person waits for the preview.
    static bool WaitForState(CFilterSettings* dialog, int count, int current)
    {
        return QTest::qWaitFor(
            [&] { return dialog->States().Count == count && dialog->States().Current == current; },
            5000);
    }

    static bool WaitForCount(CFilterSettings* dialog, int count)
    {
        return WaitForState(dialog, count, count);
    }

    // Mouse events as a hand makes them, on the label under the mouse inside the filtered view;
    // positions are in the view's contents.
    static void Mouse(CControlImage* view, QEvent::Type type, QPoint position, Qt::MouseButton button,
                      Qt::MouseButtons buttons)
    {
        QWidget* contents = view->widget();
        QWidget* target = contents->childAt(position);
        if (!target)
            target = contents;
        const QPointF local = target->mapFrom(contents, position);
        QMouseEvent event(type, local, target->mapToGlobal(local), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }

    static void DragOnPhoto(CControlImage* view, QPoint from, QPoint to, int steps = 4)
    {
        Mouse(view, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        for (int i = 1; i <= steps; ++i)
            Mouse(view, QEvent::MouseMove, from + (to - from) * i / steps, Qt::NoButton, Qt::LeftButton);
        Mouse(view, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    // The crop frame on the filtered view, once the photo and the frame are shown.
    static QRect CropFrame(QWidget* dialog)
    {
        auto* view = Child<CControlImage>(dialog, "scrollFilter");
        auto* frame = Child<QLabel>(dialog, "viewWatermark");
        if (!QTest::qWaitFor([&] { return view->IsImageShown() && !view->IsBusy() && frame->isVisible(); },
                             20000))
            return QRect();
        return frame->geometry();
    }

    // Left, top, width, height in pixels of the 1600 x 1200 photo.
    static SFilterRecord Crop()
    {
        SFilterRecord rec;
        rec.Id = FilterId::Crop;
        rec.Name = "Crop";
        rec.Active = true;
        rec.ValueCount = 5;
        rec.Values[0] = 400;
        rec.Values[1] = 300;
        rec.Values[2] = 800;
        rec.Values[3] = 600;
        rec.Values[4] = 0;
        return rec;
    }

    static void DragRightEdge(QWidget* dialog, int by)
    {
        const QRect frame = CropFrame(dialog);
        const QPoint from(frame.right() - 4, frame.center().y());
        DragOnPhoto(Child<CControlImage>(dialog, "scrollFilter"), from, from + QPoint(by, 0));
    }

private slots:
    void initTestCase()
    {
        SetUpEngine();
        RegisterFilterRecordMetaType();
        CFiltersEnum::GetInstance()->GenerateList();
        QVERIFY(dir.isValid());
        bigPhoto = dir.filePath("big.jpg");
        QVERIFY(MakePhoto(bigPhoto, 4000, 3000));
        photo = dir.filePath("photo.jpg");
        QVERIFY(MakePhoto(photo, 1600, 1200));
    }

    void init()
    {
        WriteSettingInt("GUI/FilterSettings.ShowPreview", 1);
        // The Step 2 page's preview photo: the frames are drawn only while there is one.
        CUserProfile::GetInstance()->CurrentPhotoPath = photo;
    }

    void helpTopics_data()
    {
        QTest::addColumn<int>("typeId");
        QTest::addColumn<QString>("topic");
        QTest::newRow("text") << int(FilterId::Text) << "filters_marks_text.htm";
        QTest::newRow("logo") << int(FilterId::Logo) << "filters_marks_logo.htm";
        QTest::newRow("mask") << int(FilterId::Mask) << "filters_marks_mask.htm";
        QTest::newRow("shape") << int(FilterId::ShapeFrame) << "filters_borders_shape_frame.htm";
        QTest::newRow("grunge") << int(FilterId::GrungeFrame) << "filters_borders_grunge_frame.htm";
        QTest::newRow("picture") << int(FilterId::PictureFrame) << "filters_borders_picture_frame.htm";
        QTest::newRow("vintage") << int(FilterId::VintageFrame) << "filters_borders_vintage_frame.htm";
        QTest::newRow("raise") << int(FilterId::Raise) << "filters_borders_raise.htm";
        QTest::newRow("shadow") << int(FilterId::Shadow) << "filters_borders_shadow.htm";
        QTest::newRow("border") << int(FilterId::SimpleBorder) << "filters_borders_border.htm";
        QTest::newRow("auto rotate") << int(FilterId::AutoRotate) << "filters_transform_auto-rotate.htm";
        QTest::newRow("crop") << int(FilterId::Crop) << "filters_transform_crop.htm";
        QTest::newRow("resize") << int(FilterId::Resize) << "filters_transform_resize.htm";
        QTest::newRow("rotate") << int(FilterId::Rotate) << "filters_transform_rotate.htm";
        QTest::newRow("unknown") << 4242 << QString();
    }

    void helpTopics()
    {
        QFETCH(int, typeId);
        QFETCH(QString, topic);
        QCOMPARE(CFilterSettings::HelpTopic(typeId), topic);
    }

    void unknownTypeShowsNothing_data()
    {
        QTest::addColumn<int>("typeId");
        QTest::newRow("no type") << 0;
        QTest::newRow("unknown") << 4242;
        QTest::newRow("negative") << -5000;
    }

    void unknownTypeShowsNothing()
    {
        QFETCH(int, typeId);
        CModalDriver driver;
        driver.Then([](QWidget* dialog) { ClickOk(dialog); });
        CFilterSettings dialog;
        dialog.Record = Stored();
        dialog.Record.Id = typeId;
        QCOMPARE(dialog.exec(), 0);
        QCOMPARE(driver.StepsRun(), 0);
        QVERIFY(!dialog.FilterWidget());
        QCOMPARE(dialog.Record.Id, typeId);
        QCOMPARE(int(dialog.Record.ValueCount), 2);
    }

    void opensWithTheFilterAndBothPreviews()
    {
        const QString photo = TestSupport::dataFile("orientation/orient6-landscape.jpg");
        CModalDriver driver;
        QString title;
        QSize filteredSize;
        QSize originalSize;
        QList<SFilterRecord> previewed;
        bool zoomShown = false;
        int topMargin = -1;
        int states = -1;
        bool undo = true;
        bool redo = true;
        driver.Then([&](QWidget* w) {
            auto* dialog = static_cast<CFilterSettings*>(w);
            auto* filtered = Child<CControlImage>(w, "scrollFilter");
            auto* original = Child<CControlImage>(w, "scrollOriginal");
            // Both views render: the original once the page is switched to it.
            Click(w, "buttonSwitchView");
            QTRY_VERIFY_WITH_TIMEOUT(original->IsImageShown() && !original->IsBusy(), 20000);
            Click(w, "buttonSwitchView");
            QTRY_VERIFY_WITH_TIMEOUT(filtered->IsImageShown() && !filtered->IsBusy()
                                         && !filtered->Filters().isEmpty(), 20000);
            title = w->windowTitle();
            filteredSize = filtered->ResultSize();
            originalSize = original->ResultSize();
            previewed = filtered->Filters();
            zoomShown = Child<QPushButton>(w, "buttonZoomIn")->isVisible()
                        && Child<QLabel>(w, "textZoomPercent")->isVisible();
            topMargin = Child<QWidget>(w, "widgetFilter")->contentsMargins().top();
            states = dialog->States().Count;
            undo = Child<QPushButton>(w, "buttonUndo")->isEnabled();
            redo = Child<QPushButton>(w, "buttonRedo")->isEnabled();
            ClickCancel(w);
        });
        CFilterSettings dialog;
        dialog.Record = New();
        dialog.Image = Photo(photo);
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QCOMPARE(driver.StepsRun(), 1);
        QCOMPARE(title, QString("Auto Rotate"));
        // The camera turned this photo: both previews show it upright, as it was taken.
        QVERIFY(originalSize.isValid());
        QVERIFY(originalSize.width() > originalSize.height());
        QCOMPARE(filteredSize, originalSize);
        QCOMPARE(previewed.size(), 1);
        QCOMPARE(previewed.first().Id, int32_t(FilterId::AutoRotate));
        QVERIFY(previewed.first().Active);
        QVERIFY(zoomShown);
        QCOMPARE(topMargin, 25);
        // The new filter's defaults are the first state.
        QCOMPARE(states, 1);
        QVERIFY(!undo);
        QVERIFY(!redo);
    }

    void resetUndoAndRedoWalkTheHistory()
    {
        CModalDriver driver;
        QList<int> counts;
        QList<int> currents;
        QList<bool> undoEnabled;
        QList<bool> redoEnabled;
        auto note = [&](CFilterSettings* dialog, QWidget* w) {
            counts << dialog->States().Count;
            currents << dialog->States().Current;
            undoEnabled << Child<QPushButton>(w, "buttonUndo")->isEnabled();
            redoEnabled << Child<QPushButton>(w, "buttonRedo")->isEnabled();
        };
        driver.Then([&](QWidget* w) {
            auto* dialog = static_cast<CFilterSettings*>(w);
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
            QVERIFY(WaitForCount(dialog, 1));
            note(dialog, w);
            for (int i = 2; i <= 4; ++i) {
                Click(w, "buttonReset");
                QVERIFY(WaitForCount(dialog, i));
            }
            note(dialog, w);
            Click(w, "buttonUndo");
            Click(w, "buttonUndo");
            // The widget's answer to each restore is swallowed: no new state.
            QTest::qWait(100);
            note(dialog, w);
            // A shortcut clicks its button a moment later, as a mouse click would look.
            QTest::keyClick(w, Qt::Key_Y, Qt::ControlModifier);
            QTRY_COMPARE(dialog->States().Current, 3);
            QTest::qWait(100);
            note(dialog, w);
            // A change after undos drops what could have been redone.
            Click(w, "buttonReset");
            QVERIFY(WaitForState(dialog, 4, 4));
            QTest::qWait(100);
            note(dialog, w);
            QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
            QTRY_COMPARE(dialog->States().Current, 3);
            QTest::qWait(100);
            note(dialog, w);
            ClickOk(w);
        });
        CFilterSettings dialog;
        dialog.Record = New();
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(counts, (QList<int>{1, 4, 4, 4, 4, 4}));
        QCOMPARE(currents, (QList<int>{1, 4, 2, 3, 4, 3}));
        QCOMPARE(undoEnabled, (QList<bool>{false, true, true, true, true, true}));
        QCOMPARE(redoEnabled, (QList<bool>{false, false, true, true, false, true}));
    }

    // Ctrl+Z while a number field shows typing that the history has not taken yet takes back
    // only that typing, as the field's own undo would; the next Ctrl+Z steps back through the
    // history. Neither adds a state.
    void undoKeyTakesBackTheTypingFirst_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("field");
        QTest::newRow("whole number (border)") << int(FilterId::SimpleBorder) << "spinTop";
        QTest::newRow("decimal number (resize width)") << int(FilterId::Resize) << "spinWidth";
    }

    void undoKeyTakesBackTheTypingFirst()
    {
        QFETCH(int, filter);
        QFETCH(QString, field);
        CModalDriver driver;
        QStringList shown;   // as opened, after the first typing, after more typing, after each Ctrl+Z
        QList<int> currents;
        int committed = 0;
        int countAtEnd = 0;
        driver.Then([&](QWidget* w) {
            auto* dialog = static_cast<CFilterSettings*>(w);
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
            QVERIFY(WaitForCount(dialog, 1));
            auto* spin = Child<QAbstractSpinBox>(w, qPrintable(field));
            shown << spin->text();
            spin->setFocus();
            spin->selectAll();
            QTest::keyClicks(spin, "150");
            QVERIFY(WaitForCount(dialog, 2));
            shown << spin->text();
            committed = dialog->States().Current;
            spin->selectAll();
            QTest::keyClicks(spin, "23");
            shown << spin->text();
            QTest::keyClick(spin, Qt::Key_Z, Qt::ControlModifier);
            shown << spin->text();
            currents << dialog->States().Current;
            QTest::keyClick(spin, Qt::Key_Z, Qt::ControlModifier);
            shown << spin->text();
            currents << dialog->States().Current;
            // Past the field's pause: the restores' own answers are swallowed.
            QTest::qWait(1500);
            countAtEnd = dialog->States().Count;
            currents << dialog->States().Current;
            ClickOk(w);
        });
        SFilterRecord record;
        record.Id = filter;
        record.Name = filter == FilterId::Resize ? "Resize" : "Simple Border";
        record.Active = true;
        QVERIFY(CFilterSettings::EditFilter(nullptr, record, Photo(photo)));
        QCOMPARE(driver.StepsRun(), 1);
        QCOMPARE(shown.size(), 5);
        QVERIFY2(shown.at(1).startsWith("150") && shown.at(2).startsWith("23"), qPrintable(shown.join(" | ")));
        QCOMPARE(shown.at(3), shown.at(1));
        QCOMPARE(shown.at(4), shown.at(0));
        QCOMPARE(committed, 2);
        QCOMPARE(currents, (QList<int>{2, 1, 1}));
        QCOMPARE(countAtEnd, 2);
    }

    void historyKeepsTheLatest50()
    {
        CModalDriver driver;
        int count = 0;
        int undos = 0;
        driver.Then([&](QWidget* w) {
            auto* dialog = static_cast<CFilterSettings*>(w);
            QVERIFY(WaitForCount(dialog, 1));
            for (int i = 0; i < 55; ++i) {
                const int before = dialog->States().Current;
                Click(w, "buttonReset");
                QVERIFY(QTest::qWaitFor(
                    [&] { return dialog->States().Current == qMin(before + 1, 50)
                                 && !static_cast<CFilterBlank*>(dialog->FilterWidget())
                                         ->PreviewTimer()->isActive(); },
                    5000));
                QCoreApplication::processEvents();
            }
            count = dialog->States().Count;
            auto* undo = Child<QPushButton>(w, "buttonUndo");
            while (undo->isEnabled() && undos < 100) {
                QTest::mouseClick(undo, Qt::LeftButton);
                ++undos;
            }
            ClickCancel(w);
        });
        CFilterSettings dialog;
        dialog.Record = New();
        dialog.exec();
        QCOMPARE(count, 50);
        QCOMPARE(undos, 49);
    }

    void cancelLeavesTheRecordAndStopsThePreviews()
    {
        CModalDriver driver;
        bool wasBusy = false;
        CControlImage* filtered = nullptr;
        CControlImage* original = nullptr;
        driver.Then([&](QWidget* w) {
            filtered = Child<CControlImage>(w, "scrollFilter");
            original = Child<CControlImage>(w, "scrollOriginal");
            // Cancel while the big photo still renders.
            QTRY_VERIFY_WITH_TIMEOUT(filtered->IsBusy() && !filtered->Filters().isEmpty(), 5000);
            wasBusy = true;
            Click(w, "buttonReset");
            ClickCancel(w);
        });
        CFilterSettings dialog;
        dialog.Record = Stored();
        dialog.Image = Photo(bigPhoto);
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QVERIFY(wasBusy);
        QVERIFY(TestSupport::SameFilterRecord(dialog.Record, Stored()));
        // A cancelled preview always ends: neither view stays busy.
        QTRY_VERIFY_WITH_TIMEOUT(!filtered->IsBusy() && !original->IsBusy(), 10000);

        // The opener's one-call form leaves its record alone too.
        SFilterRecord record = Stored();
        driver.Then([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
        QVERIFY(!CFilterSettings::EditFilter(nullptr, record, Photo(bigPhoto)));
        QVERIFY(TestSupport::SameFilterRecord(record, Stored()));
    }

    void okWritesWhatTheWidgetShows()
    {
        CModalDriver driver;
        driver.Then([](QWidget* w) {
            QVERIFY(WaitForCount(static_cast<CFilterSettings*>(w), 1));
            ClickOk(w);
        });
        SFilterRecord record = Stored();
        QVERIFY(CFilterSettings::EditFilter(nullptr, record, Photo(bigPhoto)));
        // Auto Rotate has no values: the count goes to 0, everything else is the opener's.
        SFilterRecord expected = Stored();
        expected.ValueCount = 0;
        QVERIFY(TestSupport::SameFilterRecord(record, expected));
    }

    void withoutAPhotoTheWidgetStillWorks()
    {
        CModalDriver driver;
        int states = 0;
        bool placeholders = false;
        driver.Then([&](QWidget* w) {
            auto* dialog = static_cast<CFilterSettings*>(w);
            QVERIFY(WaitForCount(dialog, 1));
            states = dialog->States().Count;
            placeholders = !Child<CControlImage>(w, "scrollFilter")->IsImageShown()
                           && !Child<CControlImage>(w, "scrollOriginal")->IsImageShown()
                           && !Child<CControlImage>(w, "scrollFilter")->IsBusy();
            ClickOk(w);
        });
        SFilterRecord record = New();
        QVERIFY(CFilterSettings::EditFilter(nullptr, record,
                                            Photo(dir.filePath("missing.jpg"))));
        QCOMPARE(states, 1);
        QVERIFY(placeholders);
    }

    void showPreviewToggledByAScreenReader()
    {
        CModalDriver driver;
        bool toggled = false;
        bool off = false;
        driver.Then([&](QWidget* w) {
            toggled = ScreenReader::Toggle(Child<QCheckBox>(w, "checkShowPreview"));
            off = !Child<CControlImage>(w, "scrollFilter")->IsPreviewEnabled()
                  && !Child<CControlImage>(w, "scrollOriginal")->IsPreviewEnabled();
            ClickCancel(w);
        });
        SFilterRecord record = New();
        CFilterSettings::EditFilter(nullptr, record, Photo(photo));
        QVERIFY(toggled);
        QVERIFY(off);
        QCOMPARE(ReadSettingInt("GUI/FilterSettings.ShowPreview", 1), 0);
        WriteSettingInt("GUI/FilterSettings.ShowPreview", 1);
    }

    void showPreviewIsRemembered()
    {
        CModalDriver driver;
        bool placeholder = false;
        driver.Then([&](QWidget* w) {
            auto* box = Child<QCheckBox>(w, "checkShowPreview");
            QVERIFY(box->isChecked());
            QTest::mouseClick(box, Qt::LeftButton);
            placeholder = !Child<CControlImage>(w, "scrollFilter")->IsPreviewEnabled()
                          && !Child<CControlImage>(w, "scrollOriginal")->IsPreviewEnabled();
            ClickCancel(w);
        });
        bool reopenedUnchecked = false;
        driver.Then([&](QWidget* w) {
            reopenedUnchecked = !Child<QCheckBox>(w, "checkShowPreview")->isChecked()
                                && !Child<CControlImage>(w, "scrollOriginal")->IsPreviewEnabled();
            ClickCancel(w);
        });
        SFilterRecord record = New();
        CFilterSettings::EditFilter(nullptr, record, Photo(bigPhoto));
        QVERIFY(placeholder);
        QCOMPARE(ReadSettingInt("GUI/FilterSettings.ShowPreview", 1), 0);
        CFilterSettings::EditFilter(nullptr, record, Photo(bigPhoto));
        QVERIFY(reopenedUnchecked);
    }

    void overlayDragReachesTheControlsOnceItPauses()
    {
        CModalDriver driver;
        QList<int> counts;
        double shownWidth = 0;
        double firstWidth = 0;
        bool zoomHidden = false;
        driver.Then([&](QWidget* w) {
            auto* dialog = static_cast<CFilterSettings*>(w);
            QVERIFY(!CropFrame(w).isEmpty());
            QVERIFY(WaitForCount(dialog, 1));
            zoomHidden = !Child<QPushButton>(w, "buttonZoomIn")->isVisible()
                         && !Child<QLabel>(w, "textZoomPercent")->isVisible()
                         && Child<QPushButton>(w, "buttonSwitchView")->isVisible();
            // One drag in many small steps, then a pause: one state.
            DragRightEdge(w, 30);
            QVERIFY(WaitForCount(dialog, 2));
            QTest::qWait(300);
            counts << dialog->States().Count;
            firstWidth = dialog->States().At(1).Values[2];
            shownWidth = Child<QDoubleSpinBox>(w, "spinWidth")->value();
            // A second drag, a second state; Undo brings the first drag back to the controls.
            DragRightEdge(w, 30);
            QVERIFY(WaitForCount(dialog, 3));
            QTest::qWait(300);
            counts << dialog->States().Count;
            Click(w, "buttonUndo");
            QTest::qWait(300);
            counts << dialog->States().Count;
            ClickOk(w);
        });
        CFilterSettings dialog;
        dialog.Record = Crop();
        dialog.Image = Photo(photo);
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(zoomHidden);
        QCOMPARE(counts, (QList<int>{2, 3, 3}));
        // A third of the photo on screen: 30 screen pixels are about 90 photo pixels.
        QVERIFY2(firstWidth > 850 && firstWidth < 950, qPrintable(QString::number(firstWidth)));
        // The pixel box shows whole pixels.
        QVERIFY(qAbs(shownWidth - firstWidth) <= 0.5);
        // OK wrote the state Undo went back to.
        QCOMPARE(dialog.Record.Values[2], shownWidth);
        QCOMPARE(dialog.Record.Values[0], 400.0);
    }

    void okRightAfterADragKeepsIt()
    {
        CModalDriver driver;
        driver.Then([&](QWidget* w) {
            QVERIFY(WaitForCount(static_cast<CFilterSettings*>(w), 1));
            DragRightEdge(w, 30);
            // Before the pause that hands the drag to the controls.
            ClickOk(w);
        });
        SFilterRecord record = Crop();
        QVERIFY(CFilterSettings::EditFilter(nullptr, record, Photo(photo)));
        QVERIFY2(record.Values[2] > 850 && record.Values[2] < 950, qPrintable(QString::number(record.Values[2])));
        QCOMPARE(record.Values[0], 400.0);
        QCOMPARE(record.Id, int32_t(FilterId::Crop));
    }

    void cancelAfterADragLeavesTheRecord()
    {
        CModalDriver driver;
        driver.Then([&](QWidget* w) {
            auto* dialog = static_cast<CFilterSettings*>(w);
            QVERIFY(WaitForCount(dialog, 1));
            DragRightEdge(w, 30);
            QVERIFY(WaitForCount(dialog, 2));
            ClickCancel(w);
        });
        SFilterRecord record = Crop();
        QVERIFY(!CFilterSettings::EditFilter(nullptr, record, Photo(photo)));
        QVERIFY(TestSupport::SameFilterRecord(record, Crop()));
    }

    void pageViewOutlivesTheDialogsRenders()
    {
        // The Step 2 page's view renders while the dialog opens, renders itself and closes:
        // each render thread reports to itself only, so the page's view still shows its photo.
        QWidget page;
        page.resize(400, 300);
        auto* pageView = new CControlImage(&page);
        pageView->setGeometry(0, 0, 400, 300);
        pageView->setWidgetResizable(true);
        auto* contents = new QWidget;
        pageView->setWidget(contents);
        pageView->SetViewLabel(new QLabel(contents));
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));

        CModalDriver driver;
        driver.Then([&](QWidget* w) {
            // The dialog's render has started (on a working copy it may already be shown).
            auto* dialogView = Child<CControlImage>(w, "scrollFilter");
            QTRY_VERIFY_WITH_TIMEOUT(dialogView->IsBusy() || dialogView->IsImageShown(), 5000);
            QVERIFY(pageView->StartPreview(bigPhoto));
            ClickCancel(w);
        });
        SFilterRecord record = New();
        QVERIFY(!CFilterSettings::EditFilter(nullptr, record, Photo(bigPhoto)));
        QTRY_VERIFY_WITH_TIMEOUT(pageView->IsImageShown() && !pageView->IsBusy(), 20000);
        QCOMPARE(pageView->ResultSize(), QSize(4000, 3000));
    }

    void f1OpensTheFiltersHelpAndStays()
    {
        CHelpPageFolder help("filters_transform_auto-rotate.htm");
        QVERIFY(help.IsValid());
        CUrlCatcher urls;
        CModalDriver driver;
        bool stillOpen = false;
        driver.Then([&](QWidget* w) {
            QTest::keyClick(w, Qt::Key_F1);
            stillOpen = w->isVisible();
            ClickCancel(w);
        });
        SFilterRecord record = New();
        CFilterSettings::EditFilter(nullptr, record, SImageRecord());
        QVERIFY(stillOpen);
        QCOMPARE(urls.Opened, QList<QUrl>{help.PageUrl()});
    }
};

QTEST_MAIN(TestFilterSettings)
#include "tst_filtersettings.moc"
