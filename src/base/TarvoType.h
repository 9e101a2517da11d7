// The piece kinds and piece states. The kind numbers are stored in saved games and level files.
#pragma once

#include <cstdint>

namespace tarvo {

enum TarvoType : std::int32_t {
    TARVO_JAKE = 0,
    TARVO_ZOD = 1,
    TARVO_MIDORIBE = 2,
    TARVO_GEJI = 3,
    TARVO_SUNNY = 4,
    TARVO_MILDRED = 5,
    TARVO_SPIKE = 6, // the seven colours end here
    TARVO_SKULL = 7,
    TARVO_EMPTY = 10,
    TARVO_ROWBUILDER = 20,
    TARVO_STONE = 21,
    TARVO_WILDCARD = 22,
    TARVO_EXPLO = 30,
    TARVO_ROBOT = 31,
    TARVO_TYPE_INVALID = 999,
};

constexpr int kTarvoColours = 7;
// Kinds 0 to 7 (the colours and the skull) are counted per kind in TarvoCount.
constexpr int kCountedKinds = 8;

constexpr bool IsCountedKind(int kind)
{
    return kind >= 0 && kind < kCountedKinds;
}

enum TarvoState : std::int32_t {
    TARVO_DONOTHING = 0,
    TARVO_WAITING = 1,
    TARVO_FLYING = 2,
    TARVO_AIMER = 3,
    TARVO_TRANSPORTING = 4,
    TARVO_FALLING = 5,
    TARVO_SINKING = 6,
    TARVO_VATOR = 7,
    TARVO_GAMEOVER = 8,
    TARVO_JIGGLE = 9,
    TARVO_ROBOTWAITING = 10,
    TARVO_PAUSEHINT = 11,
    TARVO_ROWBUILDING = 12,
    TARVO_UNSINKING = 13,
    TARVO_FLASHING = 14,
};

} // namespace tarvo
