// Sealing of single preference values under the store's secret key (libsodium secretbox).
#pragma once

#include "engine/store/PreferenceStore.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A sealed value is nonce || secretbox(tag, key name, value bytes). The key name and the type tag are
// inside the sealed text, so a value copied to another key or re-tagged in the file no longer opens.
class Cipher final {
public:
    static constexpr std::size_t kKeySize = 32;
    using Key = std::array<std::uint8_t, kKeySize>;

    // Throws std::runtime_error when libsodium cannot start (no random source).
    explicit Cipher(const Key& key);
    ~Cipher();
    Cipher(const Cipher&) = delete;
    Cipher& operator=(const Cipher&) = delete;

    // The type tag stored beside a sealed value: 1 int, 2 float, 3 text.
    static int TypeTag(const PreferenceValue& value);

    // A fresh random nonce every call, so equal values never look equal in the file.
    std::vector<std::uint8_t> Seal(const std::string& name, const PreferenceValue& value) const;
    // Nothing when the value was tampered with, sealed under another key, another name or another tag.
    std::optional<PreferenceValue> Open(const std::string& name, int typeTag,
                                        std::span<const std::uint8_t> sealed) const;

private:
    Key m_key;
};

// Exactly 64 hexadecimal digits (either case) give a key; anything else gives nothing.
std::optional<Cipher::Key> KeyFromHex(std::string_view hex);
std::string KeyToHex(const Cipher::Key& key);

} // namespace engine
