#pragma once
#include "process/HostKeyCheck.h"

#include <memory>

class QMessageBox;
class QWidget;

// The question box itself, not yet shown.
std::unique_ptr<QMessageBox> MakeHostKeyBox(QWidget* parent, const SHostKeyInfo& info);

// Asks whether to trust an SFTP server's unknown host key, showing its fingerprint; No is the
// default button. True for Yes. GUI thread only (the upload thread asks through
// CUploadThread::HostKeyQuestion).
bool AskTrustHostKey(QWidget* parent, const SHostKeyInfo& info);
