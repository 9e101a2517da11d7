// Starting xdg-open with an argument vector.
#include "engine/platform/UrlOpener.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/wait.h>

// Handed to posix_spawnp so that the opener runs with this process's environment.
extern char** environ;

namespace engine {

namespace {

// The length is tested first, since std::equal reads as many characters of the text as the prefix
// has. tolower needs the casts: a negative char other than EOF is undefined for it.
bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

// One plain address: a local part and a domain, neither holding what could start a header or a
// second address (no "?", "&", ",", "%" or ";").
bool IsMailAddress(std::string_view address)
{
    const std::size_t at = address.find('@');
    // Exactly one "@" with something on both sides: "@b.c", "a@" and "a@b@c" are all refused.
    if (at == 0 || at == std::string_view::npos || at + 1 == address.size() ||
        address.find('@', at + 1) != std::string_view::npos) {
        return false;
    }
    // strchr also finds the terminating null, so this relies on OpenableUrl having refused control
    // characters before the address gets here.
    return std::all_of(address.begin(), address.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || std::strchr(".!#$'*+/=^_`{|}~@-", c) != nullptr;
    });
}

std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// "mailto:ADDRESS" with at most the first subject and the first body header of the link.
std::optional<std::string> MailLink(std::string_view url)
{
    // The caller has already matched the prefix in any letter case; the link is rebuilt below with
    // it in lower case.
    const std::string_view rest = url.substr(std::strlen("mailto:"));
    const std::size_t question = rest.find('?');
    // Without a "?" the position is npos and the whole rest is the address.
    const std::string_view address = rest.substr(0, question);
    if (!IsMailAddress(address)) {
        return std::nullopt;
    }
    std::string link = "mailto:" + std::string(address);
    std::vector<std::string> kept;
    std::string dropped;
    std::string_view headers = question == std::string_view::npos ? std::string_view() : rest.substr(question + 1);
    // Each turn cuts one header off the front. "subject=Hi&cc=x&Subject=Y" keeps "?subject=Hi" and
    // reports "cc, subject" as dropped, the second subject being a repeat.
    while (!headers.empty()) {
        const std::size_t amp = headers.find('&');
        const std::string_view header = headers.substr(0, amp);
        headers = amp == std::string_view::npos ? std::string_view() : headers.substr(amp + 1);
        const std::size_t equals = header.find('=');
        const std::string name = Lower(header.substr(0, equals));
        // A name without "=" is not wanted either, even if it is "subject".
        const bool wanted = (name == "subject" || name == "body") && equals != std::string_view::npos &&
                            std::find(kept.begin(), kept.end(), name) == kept.end();
        if (wanted) {
            // The separator depends on `kept` being empty, so the name is added only afterwards.
            // The header itself goes through unchanged, in its own letter case.
            link += (kept.empty() ? "?" : "&") + std::string(header);
            kept.push_back(name);
        } else if (!header.empty()) {
            dropped += (dropped.empty() ? "" : ", ") + name;
        }
    }
    if (!dropped.empty()) {
        Log::Warn("a mail link's other headers are not passed on: ", dropped);
    }
    return link;
}

} // namespace

std::optional<std::string> OpenableUrl(std::string_view url)
{
    // Compared as unsigned bytes: with a signed char, the bytes of UTF-8 text would be negative
    // and count as control characters.
    const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f;
    });
    if (!clean) {
        return std::nullopt;
    }
    if (StartsWithNoCase(url, "https://")) {
        return url.size() > std::strlen("https://") ? std::optional<std::string>(url) : std::nullopt;
    }
    if (StartsWithNoCase(url, "mailto:")) {
        return MailLink(url);
    }
    return std::nullopt;
}

UrlOpener::UrlOpener(std::optional<std::string> program) : m_program(std::move(program)) {}

UrlOpener::~UrlOpener()
{
    // Nobody is left to hear of a failure: only the ended ones are reaped.
    std::erase_if(m_running, [](const Opener& opener) { return waitpid(opener.pid, nullptr, WNOHANG) != 0; });
}

void UrlOpener::Open(std::string_view url, UnopenedLink onUnopened)
{
    // Holds `onUnopened` by reference, so it may be used only until the listener is moved into the
    // list at the end.
    const auto unopened = [&onUnopened](const std::string& address) {
        if (onUnopened) {
            onUnopened(address);
        }
    };
    std::optional<std::string> link = OpenableUrl(url);
    if (!link) {
        Log::Warn("not opening a link that is not https: or mailto:");
        unopened(std::string(url));
        return;
    }
    if (!m_program) {
        Log::Info("headless: would open ", *link);
        return;
    }
    // argv needs writable strings, so both are local copies that live until the spawn call has
    // returned.
    std::string program = *m_program;
    std::string argument = *link;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // The error comes back as the return value, not through errno. The link is a single argument
    // that no shell reads, so its "&" or "$" has no special meaning.
    const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        Log::Error("cannot start ", program, ": ", std::strerror(error));
        unopened(*link);
        return;
    }
    // The link and listener are moved only once the child has started, since the failure path
    // above still needs both.
    m_running.push_back({child, std::move(*link), std::move(onUnopened)});
}

void UrlOpener::ReapFinished(bool wait)
{
    // Told only once the list is settled: a listener may open another link.
    std::vector<Opener> failed;
    for (auto it = m_running.begin(); it != m_running.end();) {
        int status = 0;
        pid_t reaped = 0;
        do {
            // Without waiting, 0 means the child is still running and it stays in the list. A
            // signal can interrupt the blocking wait; unless retried, that would be taken for a
            // lost child.
            reaped = waitpid(it->pid, &status, wait ? 0 : WNOHANG);
        } while (reaped < 0 && errno == EINTR);
        if (reaped == 0) {
            ++it;
            continue;
        }
        if (reaped < 0) {
            // Reaped elsewhere, its outcome unknown: nothing to tell.
            Log::Warn("lost track of ", *m_program, " opening a link: ", std::strerror(errno));
        } else if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
            Log::Warn(*m_program, " could not open ", it->link, ": it ended with ", WEXITSTATUS(status));
            failed.push_back(std::move(*it));
        } else if (WIFSIGNALED(status)) {
            Log::Warn(*m_program, " could not open ", it->link, ": it was stopped by signal ", WTERMSIG(status));
            failed.push_back(std::move(*it));
        }
        // Reached by every opener that is no longer tracked. One that exited with 0 is dropped
        // here without a word; a failed one has already been moved to `failed`.
        it = m_running.erase(it);
    }
    // Called inside the loop above, a listener that opens a link would add to m_running and could
    // invalidate `it`.
    for (const Opener& opener : failed) {
        if (opener.onUnopened) {
            opener.onUnopened(opener.link);
        }
    }
}

} // namespace engine
