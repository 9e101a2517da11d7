// Finding libcurl's functions in the system's library at run time.
#include "engine/net/CurlLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace engine {

namespace {

// Opens the system's libcurl, looks up the functions a transfer needs and keeps the outcome, good
// or bad, for the rest of the program. LoadCurlLibrary runs Load once and then hands out either a
// pointer into the static result or the stored reason, so a load that failed is not tried again.
struct Loaded {
    CurlLibrary library;
    bool ready = false;
    std::string problem;
};

template <typename Function> bool Resolve(void* handle, const char* name, Function& function, std::string& problem)
{
    function = reinterpret_cast<Function>(dlsym(handle, name));
    if (!function) {
        problem = std::string("libcurl has no ") + name;
    }
    return function != nullptr;
}

Loaded Load()
{
    Loaded loaded;
    // Kept open for the rest of the program: transfers may run until exit.
    void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // dlerror clears its message when read, so the result is kept and not asked for twice.
        const char* error = dlerror();
        loaded.problem = std::string("libcurl cannot be loaded: ") + (error ? error : "not found");
        return loaded;
    }
    CurlLibrary& curl = loaded.library;
    decltype(&curl_global_init) globalInit = nullptr;
    // The chain stops at the first missing function, which `problem` then names. `ready` stays
    // false, so a half-filled table is never handed out.
    if (!Resolve(handle, "curl_global_init", globalInit, loaded.problem) ||
        !Resolve(handle, "curl_easy_init", curl.easyInit, loaded.problem) ||
        !Resolve(handle, "curl_easy_cleanup", curl.easyCleanup, loaded.problem) ||
        !Resolve(handle, "curl_easy_setopt", curl.easySetopt, loaded.problem) ||
        !Resolve(handle, "curl_easy_perform", curl.easyPerform, loaded.problem) ||
        !Resolve(handle, "curl_easy_strerror", curl.easyStrerror, loaded.problem)) {
        return loaded;
    }
    if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        loaded.problem = "libcurl cannot start";
        return loaded;
    }
    loaded.ready = true;
    return loaded;
}

} // namespace

const CurlLibrary* LoadCurlLibrary(std::string& problem)
{
    static std::once_flag once;
    static Loaded loaded;
    // Threads arriving during the first load wait here until it has finished.
    std::call_once(once, [] { loaded = Load(); });
    if (!loaded.ready) {
        problem = loaded.problem;
        return nullptr;
    }
    return &loaded.library;
}

} // namespace engine
