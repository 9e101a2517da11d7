// The saved form of one piece: the fields a saved game keeps of a TarvoSprite.
#pragma once

#include "base/TarvoType.h"

namespace tarvo {

class TarvoSprite;

struct SavedTarvoSprite {
    SavedTarvoSprite() = default;
    explicit SavedTarvoSprite(const TarvoSprite& piece);

    TarvoState state = TARVO_DONOTHING;
    TarvoType type = TARVO_JAKE;
    int pose = 0;
    double x = 0.0;
    double y = 0.0;
    double dx = 0.0;
    double dy = 0.0;
    float rotation = 0.0f;
    float rotspeed = 0.0f;
    float scale = 0.0f;
    float scalespeed = 0.0f;

    bool operator==(const SavedTarvoSprite&) const = default;
};

} // namespace tarvo
