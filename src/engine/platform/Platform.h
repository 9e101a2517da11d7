// The desktop as the game sees it: data folders, links, sharing, device strings and quitting.
#pragma once

#include "engine/platform/DataFolders.h"
#include "engine/platform/UrlOpener.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace engine {

class Backend;

class Platform final {
public:
    // The backend must outlive the platform. A headless platform opens no links, it logs them,
    // unless the setting TARVO_URL_OPENER names a program to open them with in xdg-open's place.
    Platform(DataFolders folders, Backend& backend, const EnvironmentLookup& environment = ProcessEnvironment);

    const std::filesystem::path& DataFolder() const { return m_folders.data; }
    const std::filesystem::path& ConfigFolder() const { return m_folders.config; }

    // Only https: and mailto: links. `onUnopened` hears of a link the desktop did not open: at once
    // when refused or the opener did not start, on a later frame's Update when the opener failed.
    void OpenUrl(const std::string& url, UnopenedLink onUnopened = {});
    // Once a frame: tells of the openers that ended in failure. A headless run waits for its
    // openers, so a failure is told on the frame after the link was opened.
    void Update();
    void CopyToClipboard(const std::string& text);
    // Puts the text on the clipboard and logs it (the desktop has no share sheet).
    void Share(const std::string& text);

    static std::string ApplicationVersion();
    // Made anew each time the build is configured.
    static std::string BuildIdentifier();
    // Such as "x86_64 desktop" and "Linux 6.1.0-18-amd64".
    static std::string DeviceModel();
    static std::string OperatingSystem();
    // The kind of device: always "Desktop" here.
    static std::string DeviceType();
    // The system language's English name ("English", "German", ...) from the locale settings
    // (LC_ALL, LC_MESSAGES, LANG); "Unknown" when none names a known language.
    static std::string SystemLanguage(const EnvironmentLookup& environment = ProcessEnvironment);
    // Local time minus UTC at `when`, in seconds.
    static std::int64_t LocalUtcOffsetSeconds(std::chrono::system_clock::time_point when);

    // The game asks to quit: the frame loop ends after this frame and the quit handlers run.
    void RequestQuit() { m_quitRequested = true; }
    bool QuitRequested() const { return m_quitRequested; }

private:
    DataFolders m_folders;
    Backend& m_backend;
    UrlOpener m_urlOpener;
    bool m_quitRequested = false;
};

// The program a headless run opens links with; unset, it only logs them.
inline constexpr const char* kUrlOpenerSetting = "TARVO_URL_OPENER";

} // namespace engine
