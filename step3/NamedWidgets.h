#pragma once
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

// The Step 3 page's controls, made with the object names that its slots and tests look for.
namespace NamedWidgets {

inline QCheckBox* NewCheck(QWidget* parent, const char* name, const QString& text)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

inline QLabel* NewLabel(QWidget* parent, const char* name, const QString& text, int minimumWidth = 0)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    if (minimumWidth > 0)
        label->setMinimumWidth(minimumWidth);
    return label;
}

inline QLineEdit* NewEdit(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

}
