// A screenshot of what a renderer last drew, read back for its pixels; kept in the folder that
// TARVO_KEEP_SHOTS names, when it names one, so a person can look at it.
#pragma once

#include "engine/render/PixelImage.h"

#include <filesystem>
#include <string>

namespace engine {
class Renderer;
} // namespace engine

namespace testsupport {

// Written as `dir`/`name`.png; an empty picture when it could not be written or read.
engine::PixelImage KeptShot(engine::Renderer& renderer, const std::filesystem::path& dir, const std::string& name);

} // namespace testsupport
