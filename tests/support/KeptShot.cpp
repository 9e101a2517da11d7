// Screenshots saved, read back and kept for looking at.
#include "support/KeptShot.h"

#include "engine/render/Renderer.h"

#include <cstdlib>

namespace testsupport {

// Has the renderer save a PNG and decodes that file again, so the returned pixels are those of the
// saved picture.
engine::PixelImage KeptShot(engine::Renderer& renderer, const std::filesystem::path& dir, const std::string& name)
{
    const std::filesystem::path path = dir / (name + ".png");
    if (!renderer.SaveScreenshot(path)) {
        return {};
    }
    if (const char* keep = std::getenv("TARVO_KEEP_SHOTS")) {
        // Without overwrite_existing, a second run into the same folder would throw on the file
        // left there.
        std::filesystem::copy_file(path, std::filesystem::path(keep) / (name + ".png"),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    return engine::LoadPngImage(path).value_or(engine::PixelImage{});
}

} // namespace testsupport
