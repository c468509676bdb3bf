#pragma once
// Shared set-up of the watermark widget tests: a widget hosted on a filtered view the way the
// settings dialog hosts it, modal steps for the file dialog, the pop-up menus a person clicks
// through, and the trace lines the program writes.
#include "preview/PreviewViewHost.h"
#include "support/FilterRecords.h"
#include "support/ModalDriver.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QStringList>
#include <QtTest>

#include <memory>

namespace MarkTest {

template <class Widget>
struct SHosted
{
    PreviewTest::SViewHost host;
    Widget* widget;
    std::unique_ptr<QSignalSpy> states;

    SHosted(const QString& photo, int32_t typeId)
        : widget(new Widget(host.window.get(), typeId))
    {
        widget->ControlImageFiltered = host.view;
        widget->Image.Path = photo;
        widget->ReadImageProperties();
        widget->move(host.window->width(), 0);
        states = std::make_unique<QSignalSpy>(widget, &Widget::SaveState);
    }

    SFilterRecord State(int i) const { return states->at(i).first().template value<SFilterRecord>(); }
};

inline bool SameRecord(const SFilterRecord& a, const SFilterRecord& b)
{
    return TestSupport::SameFilterRecord(a, b);
}

// A person types the file's path into the file dialog and presses Enter.
inline CModalDriver::Step ChooseFile(const QString& path)
{
    return [path](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        QVERIFY(name);
        name->clear();
        QTest::keyClicks(name, path);
        QTest::keyClick(name, Qt::Key_Return);
    };
}

// A person closes the dialog with Escape.
inline CModalDriver::Step Cancel()
{
    return [](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); };
}

// Clicks through open pop-up menus, one menu entry (by its text) after the other, while the
// menu runs in its own loop; an empty entry closes the open menu with Escape.
class CMenuDriver : public QObject
{
public:
    explicit CMenuDriver(QStringList entries)
        : Entries(std::move(entries))
    {
        connect(&Timer, &QTimer::timeout, this, [this] { Poll(); });
        Timer.start(20);
    }
    int Left() const { return int(Entries.size()); }

private:
    void Poll()
    {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || Entries.isEmpty() || menu == Last || !menu->isVisible())
            return;
        const QString entry = Entries.takeFirst();
        Last = menu;
        if (entry.isEmpty()) {
            QTest::keyClick(menu, Qt::Key_Escape);
            return;
        }
        for (QAction* action : menu->actions()) {
            if (action->text() == entry) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                return;
            }
        }
        QTest::keyClick(menu, Qt::Key_Escape);
        qWarning("menu entry not found: %s", qPrintable(entry));
    }

    QTimer Timer;
    QStringList Entries;
    QMenu* Last = nullptr;
};

// The trace lines written while it lives.
class CTraceCatcher
{
public:
    CTraceCatcher()
    {
        Lines().clear();
        Previous = qInstallMessageHandler(&CTraceCatcher::Handler);
    }
    ~CTraceCatcher() { qInstallMessageHandler(Previous); }
    static QStringList& Lines()
    {
        static QStringList lines;
        return lines;
    }

private:
    static void Handler(QtMsgType, const QMessageLogContext&, const QString& message) { Lines().append(message); }
    QtMessageHandler Previous;
};

}
