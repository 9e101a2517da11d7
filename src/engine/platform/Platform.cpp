// The desktop platform services.
#include "engine/platform/Platform.h"

#include "engine/core/Log.h"
#include "engine/platform/Backend.h"

#include <array>
#include <ctime>
#include <string_view>
#include <sys/utsname.h>
#include <utility>

namespace engine {

namespace {

// Language codes (ISO 639-1) and the English names the game reports.
constexpr std::array<std::pair<std::string_view, std::string_view>, 40> kLanguages{{
    {"af", "Afrikaans"},  {"ar", "Arabic"},    {"eu", "Basque"},        {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"ca", "Catalan"},    {"zh", "Chinese"},   {"cs", "Czech"},         {"da", "Danish"},     {"nl", "Dutch"},
    {"en", "English"},    {"et", "Estonian"},  {"fo", "Faroese"},       {"fi", "Finnish"},    {"fr", "French"},
    {"de", "German"},     {"el", "Greek"},     {"he", "Hebrew"},        {"hu", "Hungarian"},  {"is", "Icelandic"},
    {"id", "Indonesian"}, {"it", "Italian"},   {"ja", "Japanese"},      {"ko", "Korean"},     {"lv", "Latvian"},
    {"lt", "Lithuanian"}, {"nb", "Norwegian"}, {"no", "Norwegian"},     {"pl", "Polish"},     {"pt", "Portuguese"},
    {"ro", "Romanian"},   {"ru", "Russian"},   {"sh", "SerboCroatian"}, {"sk", "Slovak"},     {"sl", "Slovenian"},
    {"es", "Spanish"},    {"sv", "Swedish"},   {"th", "Thai"},          {"tr", "Turkish"},    {"uk", "Ukrainian"},
}};

// Called while the constructor initialises its members, so the choice between window and headless
// holds for the platform's whole life. The setting is read only in a headless run; with a window
// it changes nothing. An empty result is passed on as it is and makes UrlOpener log links instead
// of starting a program.
std::optional<std::string> OpenerProgram(const Backend& backend, const EnvironmentLookup& environment)
{
    if (!backend.IsHeadless()) {
        return "xdg-open";
    }
    std::optional<std::string> program = environment(kUrlOpenerSetting);
    if (program) {
        Log::Info("headless: links are opened with '", *program, "' (", kUrlOpenerSetting, ")");
    }
    return program;
}

} // namespace

Platform::Platform(DataFolders folders, Backend& backend, const EnvironmentLookup& environment)
    : m_folders(std::move(folders)), m_backend(backend), m_urlOpener(OpenerProgram(backend, environment))
{
}

void Platform::OpenUrl(const std::string& url, UnopenedLink onUnopened)
{
    m_urlOpener.Open(url, std::move(onUnopened));
}

void Platform::Update()
{
    // With a window the argument is false, so a frame never stalls on an opener that is still
    // running; it is looked at again on the next Update.
    m_urlOpener.ReapFinished(m_backend.IsHeadless());
}

void Platform::CopyToClipboard(const std::string& text)
{
    m_backend.SetClipboardText(text);
}

void Platform::Share(const std::string& text)
{
    CopyToClipboard(text);
    Log::Info("shared: ", text);
}

std::string Platform::ApplicationVersion()
{
    return TARVO_VERSION;
}

std::string Platform::BuildIdentifier()
{
    return TARVO_BUILD_GUID;
}

std::string Platform::DeviceModel()
{
    // uname fills fixed arrays inside the struct; they are read only after it succeeds, otherwise
    // a plain fallback name is returned.
    utsname name{};
    if (uname(&name) != 0) {
        return "desktop";
    }
    return std::string(name.machine) + " desktop";
}

std::string Platform::OperatingSystem()
{
    utsname name{};
    if (uname(&name) != 0) {
        return "Linux";
    }
    return std::string(name.sysname) + " " + name.release;
}

std::string Platform::DeviceType()
{
    return "Desktop";
}

// The first setting that is present and not empty decides alone, even when its language is not in
// the table: LC_ALL "xx" with LANG "de_DE" gives "Unknown", not "German". An empty setting counts
// as unset and the next one is tried.
std::string Platform::SystemLanguage(const EnvironmentLookup& environment)
{
    for (const char* setting : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const auto value = environment(setting);
        if (!value || value->empty()) {
            continue;
        }
        // "de_DE.UTF-8" names German; the C locale's messages are English.
        const std::string code = value->substr(0, value->find_first_of("_.@"));
        // The suffix is already cut off here, so "C.UTF-8" counts as "C" too. A value with no
        // suffix, such as "de", passes through whole, because substr accepts npos as its length.
        if (code == "C" || code == "POSIX") {
            return "English";
        }
        // The match is exact, case included. "nb_NO.UTF-8" arrives as "nb" and gives "Norwegian",
        // as "no" does.
        for (const auto& [known, name] : kLanguages) {
            if (code == known) {
                return std::string(name);
            }
        }
        return "Unknown";
    }
    return "Unknown";
}

// The offset is the one in force at `when`, daylight saving included, so it can differ between two
// moments in the same place. Two hours ahead of UTC gives 7200; west of Greenwich it is negative.
// A time that cannot be converted gives 0.
std::int64_t Platform::LocalUtcOffsetSeconds(std::chrono::system_clock::time_point when)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) {
        return 0;
    }
    return static_cast<std::int64_t>(local.tm_gmtoff);
}

} // namespace engine
