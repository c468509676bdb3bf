#pragma once
// Hands for the Step 3 page tests: a list choice made with the mouse, as a person makes it.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QtTest>

#include <memory>

namespace PanelTest {

// Picks a row from the list's pop-up with the mouse.
inline void ChooseRow(QComboBox* combo, int row)
{
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    const QPoint centre = view->visualRect(index).center();
    QTest::mouseMove(view->viewport(), centre);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
    QTRY_VERIFY(!view->window()->isVisible());
}

}

namespace PanelTest {

// Clicks a check box on its indicator: a box stretched across a row takes clicks only on its
// indicator and its text, not in the middle of the empty space behind them.
inline void ClickBox(QAbstractButton* box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

}

namespace PanelTest {

// Types text key by key; characters beyond ASCII come as the key events an input method sends.
inline void TypeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClicks(widget, QString(c));
        } else {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &press);
            QApplication::sendEvent(widget, &release);
        }
    }
}

}

namespace PanelTest {

// A page or dialog control by its object name; a warning names a missing one.
template <typename T>
T* Control(const QWidget* parent, const char* name)
{
    T* w = parent->findChild<T*>(QLatin1String(name));
    if (!w)
        qWarning("no control %s", name);
    return w;
}

// A fresh page, shown, with an empty undo history that records again.
template <typename Page, typename States>
void ShowFreshPage(std::unique_ptr<Page>& page, States* states)
{
    page = std::make_unique<Page>();
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    states->Suspended = false;
    states->Clear();
}

}
