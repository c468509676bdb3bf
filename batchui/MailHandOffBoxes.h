#pragma once
#include <QString>

#include <memory>

class CBatchRun;
class CUpload;
class QMessageBox;

// The message boxes of the mail hand-off: "Success" (information, Yes and No) after the mail
// client took the message, "Error" (warning, OK) when none did. Both have no parent.
namespace MailHandOffBoxes {

// The boxes themselves, not yet shown.
std::unique_ptr<QMessageBox> MakeSuccessBox(const QString& text);
std::unique_ptr<QMessageBox> MakeFailureBox(const QString& text);

// True for Yes: delete the temporary files now.
bool AskDeleteTemporaries(const QString& text);
void TellFailure(const QString& text);

// Gives an uploader, or a run's mail hand-off, both boxes.
void Install(CUpload& upload);
void Install(CBatchRun& run);

}
