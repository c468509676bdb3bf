#pragma once

// Sets up libcurl's global state the first time it is called and releases it once when the
// process exits. Every user of curl calls it before curl_easy_init: releasing the global state
// after each transfer would pull it from under another thread's handle.
void EnsureCurlGlobal();
