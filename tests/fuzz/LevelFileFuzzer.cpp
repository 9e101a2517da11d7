// Fuzzes the level reader: a level set or a single level as text from outside (a player's own
// level file or the tutorial level from remote values) never reads or writes out of bounds.
#include "engine/core/Log.h"
#include "play/LevelFile.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = [] {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    tarvo::ReadLevelFile(text, "fuzz");
    tarvo::ReadLevelFromText(text, 0, "fuzz");
    return 0;
}
