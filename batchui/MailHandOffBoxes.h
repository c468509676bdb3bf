#pragma once
#include <QString>

#include <memory>

class CBatchRun;
class CUpload;
class QMessageBox;

// The message boxes of the mail hand-off: "Success" (information, Yes and No) after the mail
// client took the message, "Not confirmed" (information, Yes and No) when the mail client
// still held it, unconfirmed, at the end of the wait or the desktop's opener opened it (which
// confirms nothing), "Not confirmed" (information, OK) when a deletion promised after such a
// hand-off will not be done, "Error" (warning, OK) when none took it or the mail client failed
// later. All have no parent.
namespace MailHandOffBoxes {

// The boxes themselves, not yet shown.
std::unique_ptr<QMessageBox> MakeSuccessBox(const QString& text);
std::unique_ptr<QMessageBox> MakeUnconfirmedBox(const QString& text);
std::unique_ptr<QMessageBox> MakeFilesKeptBox(const QString& text);
std::unique_ptr<QMessageBox> MakeFailureBox(const QString& text);

// True for Yes: delete the temporary files now.
bool AskDeleteTemporaries(const QString& text);
// True for Yes: delete the temporary files as the text asks, of a hand-off not confirmed.
bool AskDeleteUnconfirmed(const QString& text);
void TellFailure(const QString& text);
// A deletion the user asked for will not be done: where the files stay.
void TellFilesKept(const QString& text);

// Gives an uploader, or a run's mail hand-off, both boxes.
void Install(CUpload& upload);
void Install(CBatchRun& run);

}
