// The desktop platform services.
#include "engine/platform/Platform.h"

#include "engine/core/Log.h"
#include "engine/platform/Backend.h"

#include <sys/utsname.h>

namespace engine {

Platform::Platform(DataFolders folders, Backend& backend) : m_folders(std::move(folders)), m_backend(backend) {}

bool Platform::OpenUrl(const std::string& url)
{
    if (m_backend.IsHeadless()) {
        const std::optional<std::string> link = OpenableUrl(url);
        if (!link) {
            Log::Warn("not opening a link that is not https: or mailto:");
            return false;
        }
        Log::Info("headless: would open ", *link);
        return true;
    }
    return m_urlOpener.Open(url);
}

void Platform::Share(const std::string& text)
{
    m_backend.SetClipboardText(text);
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
