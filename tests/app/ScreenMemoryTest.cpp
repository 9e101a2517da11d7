// A screen size the machine cannot hold is refused up front, saying how much it would take.
#include "app/ScreenMemory.h"
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

constexpr std::uint64_t kGiB = 1ull << 30;

TEST(ScreenMemory, ASizeBeyondWhatTheMachineHasFreeIsRefusedSayingWhy)
{
    struct Case {
        int width;
        int height;
        std::optional<std::uint64_t> available;
        bool refused;
    };
    for (const Case c :
         {Case{16384, 16384, 4 * kGiB, true}, Case{16384, 16384, 64 * kGiB, false}, Case{8192, 8192, 2 * kGiB, true},
          Case{1280, 720, kGiB / 2, false}, Case{16384, 16384, std::nullopt, false}}) {
        const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
        if (!c.refused) {
            EXPECT_NO_THROW(tarvo::RefuseScreenBeyondMemory(c.width, c.height, c.available)) << size;
            continue;
        }
        try {
            tarvo::RefuseScreenBeyondMemory(c.width, c.height, c.available);
            ADD_FAILURE() << size << " was not refused";
        } catch (const tarvo::UsageError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("--size " + size), std::string::npos) << message;
            EXPECT_NE(message.find("choose a smaller size"), std::string::npos) << message;
        }
    }
    // The need grows with the pixels, so the largest screens cost the most by far.
    EXPECT_GT(tarvo::ScreenMemoryNeed(16384, 16384), 10 * kGiB);
    EXPECT_LT(tarvo::ScreenMemoryNeed(1280, 720), kGiB / 4);
    EXPECT_TRUE(tarvo::AvailableMemory().has_value());
}

} // namespace
