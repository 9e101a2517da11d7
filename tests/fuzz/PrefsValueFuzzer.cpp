// Fuzzes the opening of stored preference values: raw bytes from prefs.db, and well-sealed texts of any layout.
#include "engine/store/Cipher.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <sodium.h>
#include <vector>

namespace {

const engine::Cipher::Key kKey = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                  17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};

bool Same(const engine::PreferenceValue& a, const engine::PreferenceValue& b)
{
    if (a.index() != b.index()) {
        return false;
    }
    if (const float* real = std::get_if<float>(&a)) {
        return std::bit_cast<std::uint32_t>(*real) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    }
    return a == b;
}

} // namespace

// Input: mode byte, type tag byte, name length byte, name, then the stored bytes (mode 0) or a
// plaintext sealed here under the right key (mode 1), so the fuzzer reaches the value decoding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3 || size - 3 < data[2]) {
        return 0;
    }
    static const engine::Cipher cipher(kKey);
    const bool sealHere = data[0] & 1;
    const int typeTag = data[1];
    const std::string name(reinterpret_cast<const char*>(data + 3), data[2]);
    const std::uint8_t* rest = data + 3 + data[2];
    const std::size_t restSize = size - 3 - data[2];

    std::vector<std::uint8_t> stored(rest, rest + restSize);
    if (sealHere) {
        stored.assign(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + restSize, 0);
        crypto_secretbox_easy(stored.data() + crypto_secretbox_NONCEBYTES, rest, restSize, stored.data(), kKey.data());
    }
    const std::optional<engine::PreferenceValue> value = cipher.Open(name, typeTag, stored);
    if (value) {
        // Whatever opens must seal and open again to the very same value under its own tag.
        const std::vector<std::uint8_t> resealed = cipher.Seal(name, *value);
        const std::optional<engine::PreferenceValue> again =
            cipher.Open(name, engine::Cipher::TypeTag(*value), resealed);
        if (engine::Cipher::TypeTag(*value) != typeTag || !again || !Same(*again, *value)) {
            __builtin_trap();
        }
    }
    return 0;
}
