#pragma once
#include "process/HostKeyCheck.h"

class QWidget;

// Asks whether to trust an SFTP server's unknown host key, showing its fingerprint; No is the
// default button. True for Yes. GUI thread only (the upload thread asks through
// CUploadThread::HostKeyQuestion).
bool AskTrustHostKey(QWidget* parent, const SHostKeyInfo& info);
