// The local analytics stand-in: JSON lines with typed values, gathered over a frame, the file's
// limit, and a file that cannot be written.
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/services/JsonLinesAnalytics.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Runs JsonLinesAnalytics on real files in a temporary folder and compares what is on disk, line
// by line. The writer holds lines back, so a test reads the file only after a Flush, a frame's end
// through JsonLinesFlush or the end of the writer's block, unless the waiting itself is tested.
// The later tests push the file past its limit, so that older lines move to a second name, and put
// a folder and a link in the file's place. ReadLines gives an empty list for a file that does not
// exist, as the first getline then fails.
std::vector<std::string> ReadLines(const std::filesystem::path& file)
{
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(ServicesAnalytics, EachSinkWritesOneLineAnEventKeepingParameterOrderAndTypes)
{
    testsupport::TempDir dir;
    // Nothing here creates the folder "sub", so the lines read back also show that the writer
    // makes missing parent folders.
    const auto file = dir / "sub" / "analytics.jsonl";
    {
        engine::JsonLinesAnalytics analytics(file);
        // The names z, a, m are out of alphabetical order, so sorted parameters would fail, and
        // 2.0 must keep its point to stay apart from the integer 7.
        analytics.LogEvent("b_event", {{"z", std::string("text")}, {"a", std::int64_t{7}}, {"m", 2.0}});
        analytics.CustomEvent("c_event", {});
        analytics.SetUserId("id-1");
        analytics.SetUserProperty("GenericParam1", "v");
        // The byte 0xff never occurs in UTF-8; the expected line holds U+FFFD (ef bf bd) in its
        // place, so the event is kept.
        analytics.LogEvent("bad_text", {{"t", std::string("\xff")}});
    }
    engine::JsonLinesAnalytics reopened(file); // a later run appends
    reopened.LogEvent("again", {});
    reopened.Flush();
    EXPECT_EQ(ReadLines(file),
              (std::vector<std::string>{
                  R"({"sink":"analytics","event":"b_event","params":{"z":"text","a":7,"m":2.0}})",
                  R"({"sink":"custom","event":"c_event","params":{}})",
                  R"({"sink":"analytics","user_id":"id-1"})",
                  R"({"sink":"analytics","user_property":"GenericParam1","value":"v"})",
                  "{\"sink\":\"analytics\",\"event\":\"bad_text\",\"params\":{\"t\":\"\xef\xbf\xbd\"}}",
                  R"({"sink":"analytics","event":"again","params":{}})",
              }));
}

TEST(ServicesAnalytics, LinesWaitForTheFramesEndOrABurstAndNoneIsLostWhenTheWriterGoes)
{
    testsupport::TempDir dir;
    const auto file = dir / "analytics.jsonl";
    engine::VirtualClock clock;
    engine::Time time(clock);
    engine::Scene scene(time);
    const std::string line = R"({"sink":"analytics","event":"e","params":{}})";
    {
        engine::JsonLinesAnalytics analytics(file);
        scene.CreateObject("Writer").AddComponent<engine::JsonLinesFlush>(analytics);
        analytics.LogEvent("e", {});
        analytics.LogEvent("e", {});
        EXPECT_TRUE(ReadLines(file).empty());
        scene.Update();
        EXPECT_EQ(ReadLines(file), std::vector<std::string>(2, line));

        // A burst within one frame goes out before the frame ends, in whole lines.
        for (int i = 0; i < 3000; ++i) {
            // Each line takes 45 bytes with its newline, so the burst comes to 135,000 bytes.
            analytics.LogEvent("e", {});
        }
        const std::vector<std::string> early = ReadLines(file);
        EXPECT_GT(early.size(), 2u);
        // There are 2 + 3000 lines by now; fewer on disk shows that the last ones still wait in
        // memory.
        EXPECT_LT(early.size(), 3002u);
        EXPECT_EQ(early, std::vector<std::string>(early.size(), line));
        analytics.LogEvent("e", {});
        scene.Destroy(*scene.Find("Writer"));
        scene.Update();
    }
    EXPECT_EQ(ReadLines(file), std::vector<std::string>(3003, line));
}

TEST(ServicesAnalytics, TheFileMovesToItsOldNameAtItsLimitSoOnlyTheNewestLinesAreKept)
{
    testsupport::TempDir dir;
    const auto file = dir / "analytics.jsonl";
    const auto old = dir / "analytics.jsonl.1";
    constexpr std::size_t kLimit = 1000;
    {
        engine::JsonLinesAnalytics analytics(file, kLimit);
        for (std::int64_t n = 0; n < 200; ++n) {
            // At 53 to 55 bytes a line, 200 events make about eleven times the limit, so the file
            // moves several times.
            analytics.LogEvent("shot", {{"n", n}});
        }
    }
    engine::JsonLinesAnalytics later(file, kLimit); // a later run goes on from the file's size
    later.LogEvent("shot", {{"n", std::int64_t{200}}});
    later.Flush();

    EXPECT_LE(std::filesystem::file_size(file), kLimit);
    EXPECT_LE(std::filesystem::file_size(old), kLimit);
    std::vector<std::string> kept = ReadLines(old);
    const std::vector<std::string> current = ReadLines(file);
    kept.insert(kept.end(), current.begin(), current.end());
    ASSERT_GT(kept.size(), 10u);
    // The newest lines, in order, with none missing between the two files.
    std::int64_t expected = 201 - static_cast<std::int64_t>(kept.size());
    // With 30 lines kept of the events 0 to 200, the first must be 201 - 30 = 171 and the last
    // 200.
    for (const std::string& line : kept) {
        EXPECT_EQ(line, R"({"sink":"analytics","event":"shot","params":{"n":)" + std::to_string(expected++) + "}}");
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()), 2);
}

TEST(ServicesAnalytics, AFileThatCannotBeWrittenIsReportedOnceAndEventsAreDropped)
{
    testsupport::TempDir dir;
    std::filesystem::create_directory(dir / "analytics.jsonl"); // a folder where the file should be
    std::filesystem::create_symlink(dir / "elsewhere.txt", dir / "linked.jsonl");
    engine::JsonLinesAnalytics analytics(dir / "analytics.jsonl");
    // The link's target does not exist, so writing through the link would create elsewhere.txt.
    engine::JsonLinesAnalytics linked(dir / "linked.jsonl"); // a link planted in the file's place
    int warnings = 0;
    auto previous = engine::Log::SetSink([&](engine::LogLevel, std::string_view) { ++warnings; });
    for (int i = 0; i < 3; ++i) {
        EXPECT_NO_THROW(analytics.LogEvent("e", {{"n", std::int64_t{i}}}));
        EXPECT_NO_THROW(linked.LogEvent("e", {{"n", std::int64_t{i}}}));
    }
    engine::Log::SetSink(previous);
    // One warning for each writer, not one for each of the six events.
    EXPECT_EQ(warnings, 2);
    EXPECT_FALSE(std::filesystem::exists(dir / "elsewhere.txt"));
}

} // namespace
