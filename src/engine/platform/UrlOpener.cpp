// Starting xdg-open with an argument vector.
#include "engine/platform/UrlOpener.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/wait.h>

extern char** environ;

namespace engine {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

} // namespace

bool IsOpenableUrl(std::string_view url)
{
    const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f;
    });
    if (!clean) {
        return false;
    }
    if (StartsWithNoCase(url, "https://")) {
        return url.size() > std::strlen("https://");
    }
    if (StartsWithNoCase(url, "mailto:")) {
        return url.size() > std::strlen("mailto:");
    }
    return false;
}

UrlOpener::~UrlOpener()
{
    ReapFinished();
}

bool UrlOpener::Open(std::string_view url)
{
    ReapFinished();
    if (!IsOpenableUrl(url)) {
        Log::Warn("not opening a link that is not https: or mailto:");
        return false;
    }
    std::string program = "xdg-open";
    std::string argument(url);
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        Log::Error("cannot start xdg-open: ", std::strerror(error));
        return false;
    }
    m_children.push_back(child);
    return true;
}

void UrlOpener::ReapFinished()
{
    std::erase_if(m_children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

} // namespace engine
