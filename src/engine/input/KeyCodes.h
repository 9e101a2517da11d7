// The game's own key codes (independent of any window system).
#pragma once

namespace engine::key {

constexpr int Backspace = 8;
constexpr int Return = 13;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int Ampersand = 38;
constexpr int Caret = 94;
constexpr int Digit1 = 49; // through Digit9 = 57
constexpr int Digit9 = 57;
// Letters are their lower-case ASCII codes ('a' = 97 ... 'z' = 122).
constexpr int Keypad1 = 257; // through Keypad9 = 265
constexpr int Keypad9 = 265;
constexpr int Up = 273;
constexpr int Down = 274;
constexpr int Right = 275;
constexpr int Left = 276;

} // namespace engine::key
