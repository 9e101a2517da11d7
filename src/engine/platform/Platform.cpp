// The desktop platform services.
#include "engine/platform/Platform.h"

#include "engine/core/Log.h"
#include "engine/platform/Backend.h"

#include <sys/utsname.h>

namespace engine {

namespace {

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

std::string Platform::DeviceModel()
{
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

} // namespace engine
