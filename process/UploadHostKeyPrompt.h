#pragma once
#include "process/HostKeyCheck.h"

// Asks the user on the GUI thread whether to trust an SFTP server's unknown host key; callable
// from the upload thread (it waits for the answer). False without a widget application.
bool AskTrustHostKey(const SHostKeyInfo& info);
