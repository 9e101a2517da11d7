// Opening web and mail links with the desktop's opener (xdg-open), never through a shell.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace engine {

// The link as it is opened, or nothing when it is refused. Only "https://..." and "mailto:..."
// links with no spaces or control characters are opened. A mail link keeps one address and only the
// subject and body the game writes: any other header (attach, cc, bcc, ...) is dropped, so a link
// from outside cannot make the mail program attach a file or write to someone else.
std::optional<std::string> OpenableUrl(std::string_view url);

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
