// Opening web and mail links with the desktop's opener (xdg-open), never through a shell.
#pragma once

#include <string_view>
#include <sys/types.h>
#include <vector>

namespace engine {

// Only "https://..." and "mailto:..." links, with no spaces or control characters, are opened.
bool IsOpenableUrl(std::string_view url);

class UrlOpener final {
public:
    UrlOpener() = default;
    ~UrlOpener();
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;

    // Starts the opener with the link as its one argument; false when refused or not started.
    bool Open(std::string_view url);

private:
    // Openers still running; reaped once they end so none lingers as a zombie.
    void ReapFinished();
    std::vector<pid_t> m_children;
};

} // namespace engine
