#pragma once
// Helpers for the tests that drive the real main window: the settings a quiet start needs,
// the main window's own objects by name, and a driver that answers modal dialogs.
#include "app/MainWindow.h"
#include "model/SettingsStore.h"
#include "model/Utils.h"
#include "support/MadePhotos.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace AppTest {

// A start without the start wizard, the automatic update check and the tip after a profile
// load, so that only the dialogs a test asks for appear.
inline void QuietStart()
{
    WriteSettingInt(QStringLiteral("Settings/Settings.ShowStartupWizard"), 0);
    WriteSettingInt(QStringLiteral("Settings/CheckNew.AutoCheck"), 0);
    WriteSettingInt(QStringLiteral("GUI/MainWindow.ShowTipAfterProfile"), 0);
}

// The window of one test function: an empty settings store with a quiet start, a scratch
// folder, and the window after its start-up sequence. Prepare in init(), Reset in cleanup().
struct SWindowFixture
{
    // The names that scope the settings store, as the program sets them; once per test program.
    static void NameApplication()
    {
        QApplication::setOrganizationName(ORGANIZATION_NAME);
        QApplication::setApplicationName(APPLICATION_NAME);
    }

    void Prepare()
    {
        QSettings(ORGANIZATION_NAME, APPLICATION_NAME).clear();
        QuietStart();
        Folder = std::make_unique<QTemporaryDir>();
    }

    MainWindow* Start()
    {
        Window = std::make_unique<MainWindow>();
        Window->show();
        if (!QTest::qWaitForWindowExposed(Window.get()))
            qWarning("window not exposed");
        return Window.get();
    }

    void Reset()
    {
        Window.reset();
        Folder.reset();
    }

    std::unique_ptr<MainWindow> Window;
    std::unique_ptr<QTemporaryDir> Folder;
};

// A child action of the window by its object name (menus and the toolbar).
inline QAction* Action(QWidget* window, const char* name)
{
    return window->findChild<QAction*>(QString::fromLatin1(name));
}

// Answers the modal dialogs of one user action in the order they appear. Each step waits for
// a modal widget of its type that it has not handled yet. A modal widget that no step expects
// is written down in Unexpected and rejected after two seconds, so a test fails instead of
// hanging.
class CModalDriver : public QObject
{
public:
    CModalDriver()
    {
        connect(&Timer, &QTimer::timeout, this, [this] { Poll(); });
        Timer.start(10);
    }

    template <typename T>
    CModalDriver& Then(std::function<void(T*)> action)
    {
        Steps.append({[](QWidget* w) { return qobject_cast<T*>(w) != nullptr; },
                      [action](QWidget* w) { action(qobject_cast<T*>(w)); }});
        return *this;
    }

    // Clicks a button of the next message box and keeps its text.
    CModalDriver& Answer(QMessageBox::StandardButton button)
    {
        return Then<QMessageBox>([this, button](QMessageBox* box) {
            Texts.append(box->text());
            QAbstractButton* b = box->button(button);
            if (b)
                QTest::mouseClick(b, Qt::LeftButton);
            else
                box->reject();
        });
    }

    // Chooses a path in the next file dialog.
    CModalDriver& ChooseFile(const QString& path)
    {
        return Then<QFileDialog>([path](QFileDialog* dialog) {
            // Typed into the name field as a full path, the way a person can; selectFile()
            // leaves the field alone while it has the focus.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (name)
                name->setText(path);
            else
                dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept();
        });
    }

    // Cancels the next file dialog.
    CModalDriver& CancelFile()
    {
        return Then<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    }

    // Fills in the next "Profile's Properties" dialog and presses OK (with name empty, keeps
    // the proposed name); shownName receives the name it proposed.
    CModalDriver& Properties(const QString& name, const QString& description,
                             QString* shownName = nullptr)
    {
        return Then<QDialog>([=](QDialog* dialog) {
            auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("editName"));
            auto* descEdit = dialog->findChild<QPlainTextEdit*>(QStringLiteral("editDesc"));
            if (!nameEdit || !descEdit) {
                Unexpected.append(QStringLiteral("not the profile properties dialog"));
                dialog->reject();
                return;
            }
            if (shownName)
                *shownName = nameEdit->text();
            if (!name.isEmpty()) {
                nameEdit->selectAll();
                QTest::keyClicks(nameEdit, name);
            }
            QTest::keyClicks(descEdit, description);
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("buttonOk")), Qt::LeftButton);
        });
    }

    // Cancels the next dialog of its kind (e.g. the profile properties).
    CModalDriver& CancelDialog()
    {
        return Then<QDialog>([](QDialog* dialog) { dialog->reject(); });
    }

    bool Done() const { return Steps.isEmpty(); }

    QStringList Texts;       // texts of the message boxes answered
    QStringList Unexpected;  // modal widgets no step expected

private:
    struct SStep
    {
        std::function<bool(QWidget*)> Matches;
        std::function<void(QWidget*)> Act;
    };

    void Poll()
    {
        // A dialog object run twice comes up again as the same widget.
        if (Handled && !Handled->isVisible())
            Handled = nullptr;
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == Handled) {
            Waiting.invalidate();
            return;
        }
        if (!Steps.isEmpty() && Steps.first().Matches(modal)) {
            Handled = modal;
            const SStep step = Steps.takeFirst();
            step.Act(modal);
            return;
        }
        if (!Waiting.isValid()) {
            Waiting.start();
        } else if (Waiting.elapsed() > 2000) {
            const auto* box = qobject_cast<QMessageBox*>(modal);
            Unexpected.append(QString::fromLatin1(modal->metaObject()->className())
                              + (box ? QStringLiteral(": ") + box->text() : QString()));
            Handled = modal;
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        }
    }

    QTimer Timer;
    QList<SStep> Steps;
    QPointer<QWidget> Handled;
    QElapsedTimer Waiting;
};

// A small real photo (a JPEG) at path.
inline bool MakePhoto(const QString& path, int width = 64, int height = 48)
{
    return TestSupport::writeFile(path, TestSupport::madeJpeg(width, height));
}

}

#include "model/FilterRecord.h"

namespace AppTest {

// A Resize filter that fits photos into size × size pixels.
inline SFilterRecord ResizeFilter(int size = 200)
{
    SFilterRecord record;
    record.Id = FilterId::Resize;
    record.Name = QStringLiteral("Resize");
    record.Description = QStringLiteral("Resize");
    record.ValueCount = 6;
    record.Values[0] = size;
    record.Values[1] = size;
    record.Values[2] = 1;
    record.Active = true;
    return record;
}

}

#include "listview/ListThumb.h"

#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>

namespace AppTest {

// A child by its object name; a missing one ends the test with its name.
template <typename T>
T* Child(const QWidget* parent, const char* name)
{
    T* child = parent->findChild<T*>(QString::fromLatin1(name));
    if (!child)
        qFatal("no child %s", name);
    return child;
}

// In "Select Filter": the category, then a double-click on the filter's icon.
inline void PickFilter(QDialog* dialog, const char* category, const QString& name)
{
    QTest::mouseClick(Child<QToolButton>(dialog, category), Qt::LeftButton);
    auto* list = Child<CListThumb>(dialog, "listFilters");
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->text() == name) {
            const QPoint at = list->visualItemRect(list->item(row)).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
            return;
        }
    dialog->reject();
}

// A click on the check box of a row of a list (Step 2's filters), where the style draws it.
inline void ClickRowCheckBox(QListWidget* list, int row)
{
    const QRect rect = list->visualItemRect(list->item(row));
    QStyleOptionButton option;
    const int indicator = list->style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, list);
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(rect.left() + margin + indicator / 2, rect.center().y()));
}

}
