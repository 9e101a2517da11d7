// The key mapping.
#include "engine/backend/sdl/SdlKeys.h"

#include "engine/input/KeyCodes.h"

namespace engine {

std::optional<int> GameKeyCode(SDL_Keycode symbol)
{
    switch (symbol) {
    case SDLK_ESCAPE:
        return key::Escape;
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER:
        return key::Return;
    case SDLK_BACKSPACE:
        return key::Backspace;
    case SDLK_UP:
        return key::Up;
    case SDLK_DOWN:
        return key::Down;
    case SDLK_RIGHT:
        return key::Right;
    case SDLK_LEFT:
        return key::Left;
    default:
        break;
    }
    if (symbol >= SDLK_KP_1 && symbol <= SDLK_KP_9) {
        return key::Keypad1 + static_cast<int>(symbol - SDLK_KP_1);
    }
    // SDL's codes of printable keys are their ASCII characters, letters already lower case.
    if (symbol >= SDLK_SPACE && symbol < SDLK_DELETE) {
        return static_cast<int>(symbol);
    }
    return std::nullopt;
}

} // namespace engine
