// A saved game's record to and from the bytes of its file: one "Save" record of the binary remoting
// format, its pieces as "SavedTarvoSprite" records, its arrays and grids after it.
#pragma once

#include "play/NrbfFormat.h"
#include "play/SaveGame.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tarvo {

// No saved game is near this size; a larger file is not read.
inline constexpr std::size_t kMaxSaveFileBytes = 256 * 1024;

// The two classes of the file with their members in order: "Save", then "SavedTarvoSprite".
const std::array<nrbf::ClassLayout, 2>& SaveFileLayouts();

std::vector<std::uint8_t> EncodeSave(const Save& save);

struct DecodedSave {
    std::optional<Save> save;
    std::string error; // why the bytes hold no record, when they do not
};

// Any stream that holds one Save record of exactly these classes, whoever wrote it, within the
// file's bounds: no array longer than its member's (8, 50, 100 or 1000 entries), no grid beyond
// 19 x 19, no text beyond 256 bytes.
DecodedSave DecodeSave(std::span<const std::uint8_t> bytes);

} // namespace tarvo
