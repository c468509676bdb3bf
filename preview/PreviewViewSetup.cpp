#include "preview/PreviewViewSetup.h"

#include "preview/ControlImage.h"

#include <QLabel>

QLabel* SetUpFormPreview(CControlImage* view, QSize size, int themeId)
{
    view->setObjectName(QStringLiteral("scrollImage"));
    view->setFixedSize(size);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setWidgetResizable(true);
    view->setAlignment(Qt::AlignCenter);
    auto* contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    // No layout: the view places and sizes its label itself.
    auto* label = new QLabel(contents);
    label->setObjectName(QStringLiteral("viewImage"));
    label->setBackgroundRole(QPalette::Base);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    view->setWidget(contents);
    view->SetViewLabel(label);
    view->setStyleSheet(themeId != 0 ? QStringLiteral("background-color: rgb( 30, 30, 30 );")
                                     : QStringLiteral("background-color: rgb( 255, 255, 255 );"));
    view->SetPreviewEnabled(true);
    return label;
}
