#include "batchui/MailHandOffBoxes.h"

#include "process/BatchRun.h"
#include "process/Upload.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

// Texts found by the translation tools in the "CUpload" context.
struct STexts
{
    Q_DECLARE_TR_FUNCTIONS(CUpload)
};

}

std::unique_ptr<QMessageBox> MailHandOffBoxes::MakeSuccessBox(const QString& text)
{
    return std::make_unique<QMessageBox>(QMessageBox::Information, STexts::tr("Success"), text,
                                         QMessageBox::Yes | QMessageBox::No);
}

std::unique_ptr<QMessageBox> MailHandOffBoxes::MakeUnconfirmedBox(const QString& text)
{
    return std::make_unique<QMessageBox>(QMessageBox::Information, STexts::tr("Not confirmed"), text,
                                         QMessageBox::Yes | QMessageBox::No);
}

std::unique_ptr<QMessageBox> MailHandOffBoxes::MakeFilesKeptBox(const QString& text)
{
    return std::make_unique<QMessageBox>(QMessageBox::Information, STexts::tr("Not confirmed"), text, QMessageBox::Ok);
}

std::unique_ptr<QMessageBox> MailHandOffBoxes::MakeFailureBox(const QString& text)
{
    return std::make_unique<QMessageBox>(QMessageBox::Warning, STexts::tr("Error"), text, QMessageBox::Ok);
}

bool MailHandOffBoxes::AskDeleteTemporaries(const QString& text)
{
    return MakeSuccessBox(text)->exec() == QMessageBox::Yes;
}

bool MailHandOffBoxes::AskDeleteUnconfirmed(const QString& text)
{
    return MakeUnconfirmedBox(text)->exec() == QMessageBox::Yes;
}

void MailHandOffBoxes::TellFailure(const QString& text)
{
    MakeFailureBox(text)->exec();
}

void MailHandOffBoxes::TellFilesKept(const QString& text)
{
    MakeFilesKeptBox(text)->exec();
}

void MailHandOffBoxes::Install(CUpload& upload)
{
    upload.AskDeleteTemporaries = AskDeleteTemporaries;
    upload.TellHandOffFailed = TellFailure;
    upload.AskDeleteUnconfirmed = AskDeleteUnconfirmed;
    upload.TellFilesKept = TellFilesKept;
}

void MailHandOffBoxes::Install(CBatchRun& run)
{
    run.AskDeleteMailFiles = AskDeleteTemporaries;
    run.TellMailFailed = TellFailure;
    run.AskDeleteUnconfirmed = AskDeleteUnconfirmed;
    run.TellMailFilesKept = TellFilesKept;
}
