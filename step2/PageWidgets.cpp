#include "step2/PageWidgets.h"

#include <QCommandLinkButton>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace PageWidgets {

QTimer* MakeTimer(QObject* owner, bool singleShot)
{
    auto* timer = new QTimer(owner);
    timer->setSingleShot(singleShot);
    return timer;
}

QCommandLinkButton* MakeIconButton(QWidget* parent, const char* name)
{
    auto* button = new QCommandLinkButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(30, 35);
    button->setText(QString());
    button->setIconSize(QSize(16, 16));
    return button;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, int minimumWidth)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Never narrower than its words: a translated text may be longer than the English one.
    button->setMinimumWidth(std::max(minimumWidth, button->sizeHint().width()));
    return button;
}

}
