// The --inspect-layout switch: off by default; on, the log follows the named element's positions
// and the element moves once where asked.
#include "E2eSupport.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Runs the game headless for 30 frames per case and counts the layout lines it writes to its error
// output, which LayoutLines picks out wherever the marker stands in a line.
std::vector<std::string> LayoutLines(const std::string& err)
{
    std::vector<std::string> lines;
    std::istringstream in(err);
    for (std::string line; std::getline(in, line);) {
        if (line.find("layout: ") != std::string::npos) {
            lines.push_back(line);
        }
    }
    return lines;
}

TEST(ElementWatch, TheSwitchLogsTheElementsPositionsAndMovesItOnce)
{
    struct Case {
        std::vector<std::string> args;
        std::size_t lines;
    };
    // Thirty frames yield one line for a watched element that stays put, so a line logged every
    // frame would fail; the move adds the second.
    const Case cases[] = {
        {{}, 0},
        {{"--inspect-layout", "PlayButton"}, 1},
        {{"--inspect-layout", "PlayButton", "--inspect-layout-set", "rectLocalpos:0,-20"}, 2},
    };
    for (const Case& c : cases) {
        // A fresh folder for each case keeps one run's saved data out of the next.
        testsupport::TempDir dir;
        std::vector<std::string> args{"--headless", "--data-dir", (dir / "data").string(), "--frames", "30"};
        for (const auto& pref : e2e::ReturningPlayer()) {
            args.push_back("--pref");
            args.push_back(pref);
        }
        args.insert(args.end(), c.args.begin(), c.args.end());
        const testsupport::RunResult run = testsupport::RunTarvo(args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::vector<std::string> lines = LayoutLines(run.err);
        // Stops the test on a wrong count, so the indexing below stays within the lines found.
        ASSERT_EQ(lines.size(), c.lines) << run.err;
        if (c.lines == 2) {
            EXPECT_NE(lines[0].find("layout: PlayButton rect ("), std::string::npos) << lines[0];
            // The argument's 0,-20 is expected back with one decimal, in the line after the move.
            EXPECT_NE(lines[1].find(" local (0.0, -20.0) "), std::string::npos) << lines[1];
        }
    }
}

} // namespace
