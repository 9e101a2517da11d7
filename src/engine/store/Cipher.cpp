// Sealing and opening of preference values with libsodium.
#include "engine/store/Cipher.h"

#include <bit>
#include <cstring>
#include <sodium.h>
#include <stdexcept>

namespace engine {

namespace {

// Turns a preference value into a byte string bound to its name and type, encrypts it, and
// reverses both steps. Seal builds the bytes with Plaintext and encrypts them; Open decrypts first
// and lets Decode compare the name and tag inside with those the caller expects. Layout and tags
// are shared by both directions, so changing one side alone makes stored values unreadable. The
// hex functions convert the key to and from text.
static_assert(Cipher::kKeySize == crypto_secretbox_KEYBYTES);
// std::bit_cast between the two compiles only when their sizes are equal.
static_assert(sizeof(float) == sizeof(std::uint32_t));

constexpr int kTagInt = 1;
constexpr int kTagFloat = 2;
constexpr int kTagText = 3;
constexpr std::size_t kHeaderSize = 1 + 4; // tag, key name length

// Lowest byte first whatever the machine's byte order, matching GetU32: 258 becomes 2, 1, 0, 0.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

std::uint32_t GetU32(const std::uint8_t* in)
{
    return static_cast<std::uint32_t>(in[0]) | static_cast<std::uint32_t>(in[1]) << 8 |
           static_cast<std::uint32_t>(in[2]) << 16 | static_cast<std::uint32_t>(in[3]) << 24;
}

// The length before the name marks where the value starts; without it, name "ab" with text "c"
// would give the same bytes as "a" with "bc". Name "hp" with int 5 takes 1 + 4 + 2 + 4 = 11 bytes.
std::vector<std::uint8_t> Plaintext(const std::string& name, const PreferenceValue& value)
{
    std::vector<std::uint8_t> plain;
    plain.push_back(static_cast<std::uint8_t>(Cipher::TypeTag(value)));
    PutU32(plain, static_cast<std::uint32_t>(name.size()));
    plain.insert(plain.end(), name.begin(), name.end());
    if (const int* number = std::get_if<int>(&value)) {
        PutU32(plain, static_cast<std::uint32_t>(*number));
    } else if (const float* real = std::get_if<float>(&value)) {
        // The bit pattern, so -0.0, NaN payloads and denormals come back exactly.
        PutU32(plain, std::bit_cast<std::uint32_t>(*real));
    } else {
        const std::string& text = std::get<std::string>(value);
        plain.insert(plain.end(), text.begin(), text.end());
    }
    return plain;
}

std::optional<PreferenceValue> Decode(const std::string& name, int typeTag, std::span<const std::uint8_t> plain)
{
    if (plain.size() < kHeaderSize || plain[0] != typeTag) {
        return std::nullopt;
    }
    const std::uint32_t nameSize = GetU32(plain.data() + 1);
    // The header size was checked above, so the subtraction cannot wrap, and memcmp runs only once
    // both lengths are known to suffice.
    if (nameSize != name.size() || plain.size() - kHeaderSize < nameSize ||
        std::memcmp(plain.data() + kHeaderSize, name.data(), nameSize) != 0) {
        return std::nullopt;
    }
    const std::span<const std::uint8_t> body = plain.subspan(kHeaderSize + nameSize);
    switch (typeTag) {
    case kTagInt:
        if (body.size() == 4) {
            // Negative numbers survive the trip through unsigned: -1 is stored as 0xFFFFFFFF and
            // converts back to -1.
            return static_cast<int>(GetU32(body.data()));
        }
        return std::nullopt;
    case kTagFloat:
        if (body.size() == 4) {
            return std::bit_cast<float>(GetU32(body.data()));
        }
        return std::nullopt;
    case kTagText:
        return std::string(body.begin(), body.end());
    default:
        return std::nullopt;
    }
}

} // namespace

Cipher::Cipher(const Key& key) : m_key(key)
{
    if (sodium_init() < 0) {
        throw std::runtime_error("libsodium cannot start");
    }
}

Cipher::~Cipher()
{
    sodium_memzero(m_key.data(), m_key.size());
}

int Cipher::TypeTag(const PreferenceValue& value)
{
    // Follows the order of the alternatives in PreferenceValue and must agree with the branches in
    // Plaintext, which write the body that Decode reads under this tag.
    switch (value.index()) {
    case 0:
        return kTagInt;
    case 1:
        return kTagFloat;
    default:
        return kTagText;
    }
}

std::vector<std::uint8_t> Cipher::Seal(const std::string& name, const PreferenceValue& value) const
{
    std::vector<std::uint8_t> plain = Plaintext(name, value);
    // Nonce (24 bytes), authentication code (16) and ciphertext as long as the plaintext: 11 plain
    // bytes give 51 sealed ones.
    std::vector<std::uint8_t> sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size());
    // The nonce is not secret but must not repeat under one key; it is stored in front because
    // Open needs it to decrypt.
    randombytes_buf(sealed.data(), crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(sealed.data() + crypto_secretbox_NONCEBYTES, plain.data(), plain.size(), sealed.data(),
                          m_key.data());
    sodium_memzero(plain.data(), plain.size());
    return sealed;
}

std::optional<PreferenceValue> Cipher::Open(const std::string& name, int typeTag,
                                            std::span<const std::uint8_t> sealed) const
{
    // Anything under 40 bytes cannot hold a nonce and an authentication code, and would make the
    // size of plain below wrap around.
    if (sealed.size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) {
        return std::nullopt;
    }
    const std::span<const std::uint8_t> box = sealed.subspan(crypto_secretbox_NONCEBYTES);
    std::vector<std::uint8_t> plain(box.size() - crypto_secretbox_MACBYTES);
    if (crypto_secretbox_open_easy(plain.data(), box.data(), box.size(), sealed.data(), m_key.data()) != 0) {
        return std::nullopt;
    }
    std::optional<PreferenceValue> value = Decode(name, typeTag, plain);
    sodium_memzero(plain.data(), plain.size());
    return value;
}

std::optional<Cipher::Key> KeyFromHex(std::string_view hex)
{
    Cipher::Key key{};
    std::size_t length = 0;
    const char* end = nullptr;
    // Given an end pointer, sodium_hex2bin can stop at a bad character and still report success,
    // so length and end are checked too: a bad character at index 10 leaves length at 5.
    if (hex.size() != 2 * Cipher::kKeySize ||
        sodium_hex2bin(key.data(), key.size(), hex.data(), hex.size(), nullptr, &length, &end) != 0 ||
        length != key.size() || end != hex.data() + hex.size()) {
        return std::nullopt;
    }
    return key;
}

std::string KeyToHex(const Cipher::Key& key)
{
    // sodium_bin2hex also writes a terminating zero, so the buffer has 65 characters and the last
    // is dropped afterwards.
    std::string hex(2 * Cipher::kKeySize + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), key.data(), key.size());
    hex.pop_back();
    return hex;
}

} // namespace engine
