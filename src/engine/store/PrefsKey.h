// Where the preferences' secret key comes from: the setting TARVO_PREFS_KEY, else the data folder's prefs.key.
#pragma once

#include "engine/store/Cipher.h"

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct PrefsKey {
    Cipher::Key key{};
    bool isNew = false; // just made: nothing stored so far can have been sealed under it
    std::string source; // where it came from, for messages to the player (never the key itself)
};

// TARVO_PREFS_KEY (64 hex digits) when set; otherwise `prefs.key` in `dataDir`, made at the first run
// with mode 0600 (a key file others can read is tightened to 0600 with a warning; a damaged one is
// kept aside and replaced; one that is a link, not a regular file or another user's is refused and
// left alone). Nothing when no key can be had (logged). The key itself is never logged.
std::optional<PrefsKey> LoadPrefsKey(const std::filesystem::path& dataDir);

} // namespace engine
