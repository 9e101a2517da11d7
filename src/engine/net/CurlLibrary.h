// libcurl, loaded the first time a transfer needs it: it and the TLS libraries behind it are
// several megabytes of memory that a game reading only local files never touches.
#pragma once

#include <curl/curl.h>

#include <string>

namespace engine {

struct CurlLibrary {
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_perform) easyPerform = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
};

// Loads and starts libcurl once for the program; later calls give the same answer. Null, with
// why in `problem`, when the library or one of its functions cannot be found.
const CurlLibrary* LoadCurlLibrary(std::string& problem);

} // namespace engine
