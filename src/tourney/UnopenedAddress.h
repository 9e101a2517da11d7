// What the game tells the player when the desktop could not open an address, or has no share
// sheet for a text: a message with the address or text to copy.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Scene;
} // namespace engine

namespace tarvo::UnopenedAddress {

inline constexpr std::string_view kNotOpened = "The desktop could not open this address:";
inline constexpr std::string_view kNoShareSheet = "The desktop cannot share. Copy this to share it:";
inline constexpr std::string_view kCopyCaption = "Copy";
inline constexpr std::string_view kOkCaption = "OK";

// The heading over the address, cut into lines short enough for a message window (at spaces, and
// inside a word too long for a line).
std::string Message(std::string_view heading, std::string_view address);
// Puts the address on the desktop's clipboard.
void Copy(engine::Scene& scene, const std::string& address);

// Tells the player of an address the desktop did not open (the heading and the address).
using Show = std::function<void(std::string_view heading, const std::string& address)>;

// Opens addresses with the desktop and hands those it could not open to `show`, now or once the
// desktop's opener has failed, for as long as this lives.
class Opener final {
public:
    explicit Opener(Show show) : m_show(std::make_shared<Show>(std::move(show))) {}
    Opener(const Opener&) = delete;
    Opener& operator=(const Opener&) = delete;
    void Open(engine::Scene& scene, const std::string& url) const;

private:
    std::shared_ptr<Show> m_show;
};

} // namespace tarvo::UnopenedAddress
