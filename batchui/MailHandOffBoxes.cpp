#include "batchui/MailHandOffBoxes.h"

#include "process/BatchRun.h"
#include "process/Upload.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("CUpload", text);
}

}

std::unique_ptr<QMessageBox> MailHandOffBoxes::MakeSuccessBox(const QString& text)
{
    return std::make_unique<QMessageBox>(QMessageBox::Information, tr("Success"), text,
                                         QMessageBox::Yes | QMessageBox::No);
}

std::unique_ptr<QMessageBox> MailHandOffBoxes::MakeFailureBox(const QString& text)
{
    return std::make_unique<QMessageBox>(QMessageBox::Warning, tr("Error"), text, QMessageBox::Ok);
}

bool MailHandOffBoxes::AskDeleteTemporaries(const QString& text)
{
    return MakeSuccessBox(text)->exec() == QMessageBox::Yes;
}

void MailHandOffBoxes::TellFailure(const QString& text)
{
    MakeFailureBox(text)->exec();
}

void MailHandOffBoxes::Install(CUpload& upload)
{
    upload.AskDeleteTemporaries = AskDeleteTemporaries;
    upload.TellHandOffFailed = TellFailure;
}

void MailHandOffBoxes::Install(CBatchRun& run)
{
    run.AskDeleteMailFiles = AskDeleteTemporaries;
    run.TellMailFailed = TellFailure;
}
