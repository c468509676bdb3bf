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

bool MailHandOffBoxes::AskDeleteTemporaries(const QString& text)
{
    QMessageBox box(QMessageBox::Information, tr("Success"), text, QMessageBox::Yes | QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void MailHandOffBoxes::TellFailure(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, tr("Error"), text, QMessageBox::Ok);
    box.exec();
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
