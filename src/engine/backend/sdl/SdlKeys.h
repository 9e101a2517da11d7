// SDL key symbols to the game's own key codes.
#pragma once

#include <SDL_keycode.h>
#include <optional>

namespace engine {

// Empty for keys the game has no code for.
std::optional<int> GameKeyCode(SDL_Keycode symbol);

} // namespace engine
