#include "app/DialogUploadPassword.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CDialogUploadPassword::CDialogUploadPassword(const QString& host, const QString& user, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CDialogUploadPassword"));
    setWindowTitle(tr("Upload password"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // The host and user come from the project; they are shown as they are, never as markup.
    auto* prompt = new QLabel(tr("No password is known for the user \"%1\" on \"%2\".\n"
                                 "Type it to upload the photos of this run.")
                                  .arg(user, host),
                              this);
    prompt->setObjectName(QStringLiteral("labelPrompt"));
    prompt->setTextFormat(Qt::PlainText);
    prompt->setWordWrap(true);

    auto* label = new QLabel(tr("Password"), this);
    EditPassword = new QLineEdit(this);
    EditPassword->setObjectName(QStringLiteral("editPassword"));
    EditPassword->setEchoMode(QLineEdit::Password);
    label->setBuddy(EditPassword);

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("buttonOk"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("buttonCancel"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* field = new QHBoxLayout;
    field->addWidget(label);
    field->addWidget(EditPassword, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addLayout(field);
    layout->addLayout(buttons);
    setMinimumWidth(440);
    EditPassword->setFocus();
}

QString CDialogUploadPassword::Password() const
{
    return EditPassword->text();
}
