// The game's own settings, shipped as the resource "settings": values kept out of the code.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvo {

// The text setting `name`; nothing (and one log line naming the setting, never its value) when
// the settings do not read or do not hold it as text.
std::optional<std::string> GameSettingText(std::string_view name);

} // namespace tarvo
