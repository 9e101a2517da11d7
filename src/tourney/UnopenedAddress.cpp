// The message about an address not opened, its copy, and the opener that reports it.
#include "tourney/UnopenedAddress.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "tourney/StartScreenPanels.h"

namespace tarvo::UnopenedAddress {

namespace {

constexpr std::size_t kLineWidth = 44;

engine::Platform* PlatformOf(engine::Scene& scene)
{
    const engine::Engine* services = scene.GetEngine();
    return services ? services->platform : nullptr;
}

} // namespace

std::string Message(std::string_view heading, std::string_view address)
{
    // Broken at spaces first; a word longer than a line (an address has no spaces) is cut.
    const std::string wrapped = StartScreenPanels::WrapLines(address, kLineWidth);
    std::string message(heading);
    std::size_t start = 0;
    while (start <= wrapped.size()) {
        std::size_t end = wrapped.find('\n', start);
        if (end == std::string::npos) {
            end = wrapped.size();
        }
        for (std::size_t at = start; at < end || at == start; at += kLineWidth) {
            message += "\n" + wrapped.substr(at, std::min(kLineWidth, end - at));
        }
        start = end + 1;
    }
    return message;
}

void Copy(engine::Scene& scene, const std::string& address)
{
    if (engine::Platform* platform = PlatformOf(scene)) {
        platform->CopyToClipboard(address);
        engine::Log::Info("copied to the clipboard: ", address);
    }
}

void Opener::Open(engine::Scene& scene, const std::string& url) const
{
    engine::Platform* platform = PlatformOf(scene);
    if (!platform) {
        return;
    }
    platform->OpenUrl(url, [show = std::weak_ptr<Show>(m_show)](const std::string& address) {
        if (const std::shared_ptr<Show> alive = show.lock()) {
            (*alive)(kNotOpened, address);
        }
    });
}

} // namespace tarvo::UnopenedAddress
