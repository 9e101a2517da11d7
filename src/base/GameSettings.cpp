// The game's own settings, read from the "settings" resource.
#include "base/GameSettings.h"

#include "base/ResourceTexts.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

namespace tarvo {

// Looks up one text value in a JSON object that is loaded and parsed afresh on every call.
std::optional<std::string> GameSettingText(std::string_view name)
{
    // The false argument turns parse exceptions off, so a missing resource, which loads as empty
    // text, gives a discarded value instead of a throw.
    const auto settings = nlohmann::json::parse(LoadResourceTextfile("settings"), nullptr, false);
    if (settings.is_discarded() || !settings.is_object()) {
        engine::Log::Warn("settings: the settings resource does not read; \"", name, "\" is not set");
        return std::nullopt;
    }
    const auto found = settings.find(name);
    if (found == settings.end() || !found->is_string()) {
        engine::Log::Warn("settings: \"", name, "\" is not set");
        return std::nullopt;
    }
    return found->get<std::string>();
}

} // namespace tarvo
