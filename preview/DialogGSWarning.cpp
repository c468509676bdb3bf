#include "preview/DialogGSWarning.h"

#include "engine/MagickSetup.h"
#include "model/UserProfile.h"
#include "process/GhostscriptNotice.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CDialogGSWarning::CDialogGSWarning(QWidget* parent)
    : QDialog(parent), Profile(CUserProfile::GetInstance())
{
    setObjectName("CDialogGSWarning");
    setFixedSize(400, 157);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    text = new QLabel(this);
    text->setObjectName("text");
    text->setWordWrap(true);
    // Extensions come from file names: never let them turn into mark-up.
    text->setTextFormat(Qt::PlainText);

    link = new QLabel(this);
    link->setObjectName("link");
    link->setAlignment(Qt::AlignCenter);
    link->setTextFormat(Qt::RichText);
    link->setOpenExternalLinks(true);

    pushButton = new QPushButton(tr("OK"), this);
    pushButton->setObjectName("pushButton");

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(pushButton);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addStretch();
    layout->addWidget(link);
    layout->addStretch();
    layout->addLayout(buttons);

    QMetaObject::connectSlotsByName(this);
}

bool CDialogGSWarning::ShouldWarn(const QString& extension)
{
    DocumentExtension = extension;
    return GhostscriptNotice::ShouldWarn(*Profile, extension);
}

void CDialogGSWarning::FillTexts()
{
    const bool authorized = MagickSetup::GhostscriptCodersAuthorized();
    const QString anchor = GhostscriptNotice::LinkHtml(authorized);
    link->setText(anchor);
    link->setVisible(!anchor.isEmpty());
    text->setText(GhostscriptNotice::Text(DocumentExtension, authorized));
}

int CDialogGSWarning::exec()
{
    FillTexts();
    return QDialog::exec();
}

void CDialogGSWarning::on_pushButton_clicked()
{
    accept();
}
