// The tarvo executable's command line: help, errors and exit codes, the summary, screenshots.
#include "engine/render/PixelImage.h"
#include "support/RunTarvo.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace {

using testsupport::RunTarvo;

// Runs the program through RunTarvo and checks what a caller can observe: the exit code, the text
// in out and err, and the files left behind. Faulty arguments come from a table whose rows go one
// by one through a single parameterised test, which expects code 2. The separate tests cover help
// and version, a broken input script, a complete headless run, and a screenshot that fails at
// writing, which ends in code 1. Except for help and version, each run gets a temporary data
// folder, so no run sees another's files.
struct BadArguments {
    const char* name;
    std::vector<std::string> args;
    const char* message;

    // Names the case in test listings instead of dumping its bytes.
    friend void PrintTo(const BadArguments& c, std::ostream* out) { *out << c.name; }
};

class CommandLineRejects : public ::testing::TestWithParam<BadArguments> {};

TEST_P(CommandLineRejects, WithExitCodeTwoAndAMessage)
{
    testsupport::TempDir data;
    std::vector<std::string> args{"--data-dir", data.Path().string()};
    // The arguments under test go last, so a flag that ends them also ends the command line. For
    // {"--headless", "--frames"} nothing follows --frames; with the data folder appended instead,
    // "--data-dir" would stand where the value belongs.
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    const auto result = RunTarvo(args);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find(GetParam().message), std::string::npos) << result.err;
    // Errors belong to err alone, so whatever reads the program's output never gets an error text
    // mixed into it.
    EXPECT_TRUE(result.out.empty());
}

// Each message is a fragment that must occur somewhere in err, so wording around it may change
// freely. Frames count from 0, which is why --frames 3 ends at frame 2 and a screenshot of frame 3
// is past the last. A size with a single zero side is refused for either side. --no-draw is
// refused both without --headless and, even with it, beside a screenshot. A layout placement is
// refused without its element, with an unknown kind, with a missing Y, and with an infinite
// coordinate.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineRejects,
    ::testing::Values(BadArguments{"UnknownFlag", {"--bogus"}, "unknown argument '--bogus'"},
                      BadArguments{"MissingValue", {"--headless", "--frames"}, "--frames needs a value"},
                      BadArguments{"NegativeFrames", {"--frames", "-3"}, "negative"},
                      BadArguments{"BadSize", {"--size", "640by480"}, "not WxH"},
                      BadArguments{"ZeroSize", {"--size", "0x480"}, "each side"},
                      BadArguments{"ZeroHeight", {"--size", "640x0"}, "or 0x0"},
                      BadArguments{"BadInsets", {"--insets", "1,2,3"}, "not L,T,R,B"},
                      BadArguments{"UnknownRenderer", {"--renderer", "vulkan"}, "neither software nor accelerated"},
                      BadArguments{
                          "ScreenshotPastTheEnd", {"--frames", "3", "--screenshot", "3:x.png"}, "past the last"},
                      BadArguments{"ScreenshotWithoutPath", {"--screenshot", "2"}, "FRAME:PATH"},
                      BadArguments{"NoDrawInAWindow", {"--no-draw"}, "--no-draw is for headless"},
                      BadArguments{"NoDrawWithAScreenshot",
                                   {"--headless", "--no-draw", "--screenshot", "1:x.png"},
                                   "--no-draw is for headless"},
                      BadArguments{"LayoutPlacementWithoutElement",
                                   {"--inspect-layout-set", "rectpos:1,2"},
                                   "--inspect-layout-set needs --inspect-layout"},
                      BadArguments{"LayoutPlacementOfNoKind",
                                   {"--inspect-layout", "PlayButton", "--inspect-layout-set", "middle:1,2"},
                                   "is none of rectpos"},
                      BadArguments{"LayoutPlacementWithoutY",
                                   {"--inspect-layout", "PlayButton", "--inspect-layout-set", "rectpos:1"},
                                   "is not WHICH:X,Y"},
                      BadArguments{"LayoutPlacementAtInfinity",
                                   {"--inspect-layout", "PlayButton", "--inspect-layout-set", "rectpos:inf,2"},
                                   "is not a place on the screen"},
                      BadArguments{"MissingInputFile",
                                   {"--headless", "--input", "/nonexistent/input.txt"},
                                   "cannot read /nonexistent/input.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, HelpAndVersionExitZero)
{
    const auto help = RunTarvo({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--headless"), std::string::npos);
    EXPECT_NE(help.out.find("--screenshot FRAME:PATH"), std::string::npos);
    const auto version = RunTarvo({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // Searching backwards from position 0 can match only at the very start, so this demands that
    // the output begins with "tarvo ".
    EXPECT_EQ(version.out.rfind("tarvo ", 0), 0u);
}

TEST(CommandLine, BadInputLineNamesItsLineNumber)
{
    testsupport::TempDir data;
    const auto script = data / "input.txt";
    std::ofstream(script) << "# a tap, then nonsense\n0 tap 10 10\n\n2 key Escape\n5 wiggle 3 4\n";
    const auto result =
        RunTarvo({"--headless", "--frames", "10", "--data-dir", data.Path().string(), "--input", script.string()});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("line 5"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("wiggle"), std::string::npos) << result.err;
}

TEST(CommandLine, HeadlessRunPrintsTheSummaryAndWritesScreenshots)
{
    testsupport::TempDir data;
    const auto script = data / "input.txt";
    // The last events fall on frame 2, the final one of a three-frame run, so the whole script is
    // used up.
    std::ofstream(script) << "0 down 5 5\n1 move 8 9\n1 up 8 9\n2 focus lost\n2 focus gained\n";
    const auto first = data / "first.png";
    const auto last = data / "last.png";
    // Both spellings of a flag's value are used, as a separate argument and after "=", and the
    // flag may be repeated. The "player" folder does not exist yet; the run has to create it.
    const auto result = RunTarvo({"--headless", "--frames", "3", "--summary", "--size", "320x200", "--data-dir",
                                  (data / "player").string(), "--input", script.string(), "--screenshot",
                                  "0:" + first.string(), "--screenshot=2:" + last.string()});
    // Stops here on a failed run, since parsing output that is not JSON would throw and hide the
    // error text.
    ASSERT_EQ(result.exitCode, 0) << result.err;

    const auto summary = nlohmann::json::parse(result.out);
    ASSERT_TRUE(summary.is_object());
    EXPECT_EQ(summary.at("frames"), 3);
    EXPECT_GE(summary.at("frame_ms_mean").get<double>(), 0.0);
    EXPECT_GE(summary.at("frame_ms_max").get<double>(), summary.at("frame_ms_mean").get<double>());
    // The first line break is also the last character, which proves that there is exactly one line
    // and that it is terminated.
    EXPECT_EQ(result.out.find('\n'), result.out.size() - 1); // one line

    // Frames 0 and 2 are the first and last of the run, so both ends of the valid range are
    // written, at the size given by --size.
    for (const auto& shot : {first, last}) {
        const auto image = engine::LoadPngImage(shot);
        ASSERT_TRUE(image.has_value()) << shot;
        EXPECT_EQ(image->width, 320);
        EXPECT_EQ(image->height, 200);
    }
    EXPECT_TRUE(std::filesystem::is_directory(data / "player" / "config"));
}

TEST(CommandLine, ScreenshotThatCannotBeWrittenIsAnInternalError)
{
    testsupport::TempDir data;
    // The frame number and the form of the argument are valid, so the command line is accepted and
    // the failure comes only with the writing. That is what separates code 1 here from code 2 for
    // bad arguments.
    const auto result = RunTarvo({"--headless", "--frames", "1", "--data-dir", data.Path().string(), "--screenshot",
                                  "0:/nonexistent/folder/shot.png"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("screenshot"), std::string::npos) << result.err;
}

} // namespace
