#include "gui/Theme.h"

#include <QApplication>
#include <QStyleFactory>

namespace Theme {

namespace {

const char* const ScrollBarRule =
    "QScrollBar:vertical, QScrollBar:horizontal { border: none; background: %1; width: 7px; "
    "height: 7px; margin: 0px 0px 0px 0px; } "
    "QScrollBar::handle:vertical { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop: 0 "
    "rgb(150, 150, 150), stop: 0.5 rgb(150, 150, 150), stop:1 rgb(150, 150, 150)); "
    "min-height: 20px; } "
    "QScrollBar::handle:horizontal { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop: 0 "
    "rgb(150, 150, 150), stop: 0.5 rgb(150, 150, 150), stop:1 rgb(150, 150, 150)); "
    "min-width: 20px; } "
    "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical, QScrollBar::add-line:horizontal, "
    "QScrollBar::sub-line:horizontal { background: none; height: 0px; width: 0px; }";

void SetAllGroups(QPalette& palette, QPalette::ColorRole role, const QColor& colour)
{
    palette.setColor(QPalette::Active, role, colour);
    palette.setColor(QPalette::Inactive, role, colour);
    palette.setColor(QPalette::Disabled, role, colour);
}

// Disabled controls read as unavailable, as in Fusion's own palette: text and marks fade towards
// the window colour, fields lose their white and the selection its accent. Icons follow, since
// the style derives their disabled look from this group.
void GreyDisabledGroup(QPalette& palette, bool dark)
{
    const QColor faded = dark ? QColor(120, 120, 120) : QColor(190, 190, 190);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                     QPalette::PlaceholderText, QPalette::Dark})
        palette.setColor(QPalette::Disabled, role, faded);
    palette.setColor(QPalette::Disabled, QPalette::Base, palette.color(QPalette::Active, QPalette::Window));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, dark ? QColor(90, 90, 90) : QColor(145, 145, 145));
}

}

QPalette Palette(EKind kind)
{
    const bool dark = kind == EKind::Dark;
    const QColor window = dark ? QColor(60, 60, 60) : QColor(240, 240, 240);
    const QColor base = dark ? QColor(30, 30, 30) : QColor(255, 255, 255);
    const QColor text = dark ? QColor(Qt::white) : QColor(Qt::black);
    const QColor accent(38, 163, 226);

    QPalette p;
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Light})
        SetAllGroups(p, role, window);
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Shadow})
        SetAllGroups(p, role, base);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                     QPalette::ToolTipText})
        SetAllGroups(p, role, text);
    // Highlighted text stays black in both kinds: the accent behind it is light.
    SetAllGroups(p, QPalette::HighlightedText, Qt::black);
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::ToolTipBase, QPalette::Link,
                                     QPalette::LinkVisited})
        SetAllGroups(p, role, accent);
    SetAllGroups(p, QPalette::AlternateBase, Qt::yellow);
    SetAllGroups(p, QPalette::BrightText, Qt::magenta);
    SetAllGroups(p, QPalette::Midlight, Qt::red);
    SetAllGroups(p, QPalette::Mid, Qt::red);
    SetAllGroups(p, QPalette::Dark, Qt::gray);
    GreyDisabledGroup(p, dark);
    return p;
}

QString StyleSheet(EKind kind)
{
    if (kind == EKind::Light)
        return QString::fromLatin1(ScrollBarRule).arg(QStringLiteral("#E1E1E1"));
    return QStringLiteral(
               "QPlainTextEdit:!enabled { background-color: #3C3C3C; } "
               "QPushButton:!enabled { background-color: #505050; color: #999999; } "
               "QSpinBox:!enabled { background-color: #3C3C3C; } "
               "QDoubleSpinBox:!enabled { background-color: #3C3C3C; } "
               "QCheckBox:!enabled { background-color: #3C3C3C; } "
               "QComboBox:enabled { color: white; } "
               "QComboBox:!enabled { background-color: #3C3C3C; } "
               "QComboBox:selected { background-color: #3C3C3C; color: #26A3E2; } ")
        + QString::fromLatin1(ScrollBarRule).arg(QStringLiteral("#1E1E1E"))
        + QStringLiteral(
               " QToolTip { color: #FFFFFF; background-color: #26A3E2; border: 1px solid white; } "
               "QMenu { background-color: #313131; } "
               "QMenu::item:!enabled { color: #999999; } "
               "QMenu::item:selected { color: #FFFFFF; background-color: #26A3E2; } "
               "QMenu::item:selected:!enabled { color: #000000; } "
               "QMenu::separator { }");
}

QString Name(EKind kind)
{
    return kind == EKind::Light ? QStringLiteral("Light theme") : QStringLiteral("Dark theme");
}

void Apply(EKind kind)
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(Palette(kind));
    qApp->setStyleSheet(StyleSheet(kind));
}

}
