#pragma once
// Sets up what the Step 1 page needs (ImageMagick, the catalogues, the interface images) and
// gives each test a page on screen over a fresh project, with folders of real photos copied
// from the project's test data.
#include "engine/MagickSetup.h"
#include "gui/ImageCache.h"
#include "model/FormatsEnum.h"
#include "model/ListImages.h"
#include "model/SettingsStore.h"
#include "model/StatesList.h"
#include "model/UserProfile.h"
#include "step1/MainPanel1.h"
#include "support/ModalDriver.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace Step1Test {

inline bool Prepare()
{
    if (!MagickSetup::Initialize())
        return false;
    CFormatsEnum::GetInstance()->GenerateList();
    CImageCache::GetInstance()->SetTheme(0);
    // No tip balloons: they only come in the first two launches.
    CUserProfile::GetInstance()->LaunchCount = 10;
    return true;
}

// A fresh project: no photos, and an undo history holding that empty project (as the main
// window records it at start-up).
inline void ResetProject()
{
    CListImages::GetInstance()->Images.clear();
    CStatesList::GetInstance()->Clear();
    CStatesList::GetInstance()->Suspended = false;
    CStatesList::GetInstance()->PushState(0);
}

// The page shown in a window, with the stored view type given.
inline std::unique_ptr<CMainPanel1> ShowPage(int viewType)
{
    WriteSettingInt(QStringLiteral("GUI/Step1.ViewType"), viewType);
    auto page = std::make_unique<CMainPanel1>();
    page->resize(800, 600);
    page->show();
    if (!QTest::qWaitForWindowExposed(page.get()))
        return nullptr;
    return page;
}

// A copy of the test photo under a new name.
inline bool CopyPhoto(const QString& relative, const QString& target)
{
    QDir().mkpath(QFileInfo(target).absolutePath());
    return QFile::copy(TestSupport::dataFile(relative), target);
}

inline QStringList ProjectPaths()
{
    QStringList paths;
    for (const SImageRecord& record : CListImages::GetInstance()->Images)
        paths.append(record.Path);
    return paths;
}

// The file dialog of an add command: chooses the names in folder (several names are typed the
// way the dialog shows them, each in quotes) and presses Open.
inline CModalDriver::Step ChooseFiles(const QString& folder, const QStringList& names)
{
    return [folder, names](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY2(dialog, "the file dialog");
        dialog->setDirectory(folder);
        QStringList quoted;
        for (const QString& name : names)
            quoted.append(QLatin1Char('"') + name + QLatin1Char('"'));
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(edit);
        edit->setText(names.size() == 1 ? names.first() : quoted.join(QLatin1Char(' ')));
        static_cast<QDialog*>(dialog)->accept();
    };
}

inline CModalDriver::Step ChooseFolder(const QString& folder)
{
    return [folder](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY2(dialog, "the folder dialog");
        // The folder typed in full, as a person may do.
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(edit);
        edit->setText(folder);
        static_cast<QDialog*>(dialog)->accept();
    };
}

// Presses the named button of a modal window.
inline CModalDriver::Step Press(const QString& buttonName)
{
    return [buttonName](QWidget* modal) {
        auto* button = modal->findChild<QPushButton*>(buttonName);
        QVERIFY2(button, qPrintable(buttonName));
        QTest::mouseClick(button, Qt::LeftButton);
    };
}

// Presses the button with this text (message boxes name their buttons by text only).
inline CModalDriver::Step PressText(const QString& text)
{
    return [text](QWidget* modal) {
        for (QPushButton* button : modal->findChildren<QPushButton*>()) {
            if (button->text().remove(QLatin1Char('&')) == text) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        QFAIL(qPrintable("no button " + text));
    };
}

// Clicks a button that opens a menu and chooses the named action in it, as a person does.
inline void ChooseFromMenu(QPushButton* button, const QString& actionName)
{
    bool chosen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || chosen)
            return;
        chosen = true;
        QAction* action = menu->findChild<QAction*>(actionName);
        if (!action || !action->isEnabled()) {
            menu->close();
            return;
        }
        menu->setActiveAction(action);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    poll.start(10);
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY(chosen);
}

}
