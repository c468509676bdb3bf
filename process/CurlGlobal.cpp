#include "process/CurlGlobal.h"

#include <curl/curl.h>

#include <cstdlib>
#include <mutex>

void EnsureCurlGlobal()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK)
            std::atexit(curl_global_cleanup);
    });
}
