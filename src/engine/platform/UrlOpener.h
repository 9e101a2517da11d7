// Opening web and mail links with the desktop's opener (xdg-open), never through a shell.
#pragma once

#include <functional>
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

// Hears of a link the desktop did not open, with the address to show the player.
using UnopenedLink = std::function<void(const std::string& address)>;

class UrlOpener final {
public:
    // `program` is looked up on PATH and run with the link as its one argument; without one the
    // links are only logged (a headless run's).
    explicit UrlOpener(std::optional<std::string> program = "xdg-open");
    ~UrlOpener();
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;

    // Starts the opener with the link. `onUnopened` hears at once of a refused link or an opener
    // that did not start, and when the ended opener is reaped, of one that failed (a non-zero exit
    // or a signal). A refused link is shown as given, any other as it was passed on.
    void Open(std::string_view url, UnopenedLink onUnopened);
    // Reaps the openers that ended and tells of those that failed; with `wait`, first waits for
    // each still running.
    void ReapFinished(bool wait);

private:
    struct Opener {
        pid_t pid;
        std::string link;
        UnopenedLink onUnopened;
    };
    std::optional<std::string> m_program;
    // Openers still running; reaped once they end so none lingers as a zombie.
    std::vector<Opener> m_running;
};

} // namespace engine
