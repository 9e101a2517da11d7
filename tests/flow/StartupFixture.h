// A game scene that starts up as the game's does: remote values scripted in memory, a data folder,
// the real fetcher for file:// piece sets, and frames run until start-up is over.
#pragma once

#include "GameManagerFixture.h"
#include "ScriptedRemoteConfig.h"
#include "base/ResourceTexts.h"
#include "economy/RemoteConfigSettings.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Dispatcher.h"
#include "engine/net/CurlFetcher.h"
#include "engine/platform/Platform.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Texture.h"
#include "support/TempDir.h"

#include <fstream>
#include <map>
#include <thread>

namespace startuptest {

// A 2 x 2 PNG of one colour, as a downloaded or shipped picture would be: written by hand with
// an uncompressed deflate block, so the test needs no image library.
inline void WritePng(const std::filesystem::path& path, std::uint8_t red)
{
    using Bytes = std::vector<std::uint8_t>;
    const auto crc32 = [](const Bytes& data) {
        std::uint32_t crc = 0xffffffffu;
        for (const std::uint8_t byte : data) {
            crc ^= byte;
            for (int bit = 0; bit < 8; ++bit) {
                crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
            }
        }
        return crc ^ 0xffffffffu;
    };
    const auto put32 = [](Bytes& out, std::uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            out.push_back(static_cast<std::uint8_t>(value >> shift));
        }
    };
    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    const auto chunk = [&](const char* type, const Bytes& data) {
        put32(png, static_cast<std::uint32_t>(data.size()));
        Bytes typed(type, type + 4);
        typed.insert(typed.end(), data.begin(), data.end());
        png.insert(png.end(), typed.begin(), typed.end());
        put32(png, crc32(typed));
    };
    Bytes header;
    put32(header, 2);
    put32(header, 2);
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8-bit RGBA
    chunk("IHDR", header);
    Bytes raw;
    for (int row = 0; row < 2; ++row) {
        raw.push_back(0); // no filter
        for (int x = 0; x < 2; ++x) {
            raw.insert(raw.end(), {red, 10, 20, 255});
        }
    }
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    const auto length = static_cast<std::uint16_t>(raw.size());
    Bytes zlib{0x78,
               0x01,
               0x01,
               static_cast<std::uint8_t>(length & 0xff),
               static_cast<std::uint8_t>(length >> 8),
               static_cast<std::uint8_t>(~length & 0xff),
               static_cast<std::uint8_t>((~length >> 8) & 0xff)};
    zlib.insert(zlib.end(), raw.begin(), raw.end());
    put32(zlib, (b << 16) | a);
    chunk("IDAT", zlib);
    chunk("IEND", {});
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

// Writes the pictures 01 to `count` of a set named `name` under `folder`/name/.
inline void WriteSet(const std::filesystem::path& folder, const std::string& name, int count)
{
    for (int i = 1; i <= count; ++i) {
        const std::string number = (i < 10 ? "0" : "") + std::to_string(i);
        WritePng(folder / name / (name + "_" + number + ".png"), static_cast<std::uint8_t>(i * 10));
    }
}

struct StartupScene : testsupport::GameManagerScene {
    testsupport::TempDir dir;
    engine::DataFolders folders{dir / "data", dir / "config"};
    engine::HeadlessBackend backend{64, 64, screen};
    engine::Platform platform{folders, backend};
    engine::Dispatcher dispatcher;
    engine::CurlFetcher fetcher;
    flowtest::ScriptedRemoteConfig remote;

    StartupScene()
    {
        std::filesystem::create_directories(folders.data);
        services.platform = &platform;
        services.fetcher = &fetcher;
        services.dispatcher = &dispatcher;
        tarvo::SetResourceRoot(dir / "resources");
        tarvo::RemoteConfigSettings::Reset();
        tarvo::RemoteConfigSettings::instance().Bind(&remote, &dispatcher);
        tarvo::GameManager::tarvoSetsFromFiles = true;
        gm->startsUpWithScene = true;
    }
    ~StartupScene()
    {
        tarvo::GameManager::tarvoSetsFromFiles = false;
        tarvo::RemoteConfigSettings::Reset();
        tarvo::SetResourceRoot({});
    }
    StartupScene(const StartupScene&) = delete;
    StartupScene& operator=(const StartupScene&) = delete;

    // A fresh controller in the same scene, store and data folder: the next run.
    void Restart()
    {
        scene.Destroy(gm->GetGameObject());
        Step();
        analytics.events.clear();
        gm = &scene.CreateObject("GameManager").AddComponent<tarvo::GameManager>();
        wiring.Wire(*gm);
        gm->startsUpWithScene = true;
    }
    // Frames (with real pauses, for the fetcher's worker) until `done` or about five seconds.
    template <class Done> void StepUntil(Done done)
    {
        for (int i = 0; i < 5000 && !done(); ++i) {
            dispatcher.Drain();
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    void StepUntilTheFirstGame()
    {
        // The last step of start-up subscribes the controller to its events.
        StepUntil([this] { return gm->subscribedToEvents; });
    }
    // How often the mode went to MODE_NEWGAME: the first game's start.
    std::size_t NewGames() const
    {
        std::size_t count = 0;
        for (const auto& change : ModeChanges()) {
            count += change.Text(tarvo::AnalyticsComponent::PARAM_NEW_MODE) == "MODE_NEWGAME" ? 1 : 0;
        }
        return count;
    }
    std::size_t Count(const std::string& event) const { return analytics.Named(event).size(); }
};

} // namespace startuptest
