// Headless runs of whole games: a scripted input file, a fresh data folder, and the summary read back.
#pragma once

#include "support/RunTarvo.h"
#include "support/TempDir.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace e2e {

struct Run {
    testsupport::RunResult result;
    nlohmann::json summary;
};

// Taps at (x, y) every `every` frames from frame `first` to frame `last`.
inline std::string TapsEvery(int first, int every, int last, int x = 640, int y = 360)
{
    std::string script = "# scripted shots\n";
    for (int frame = first; frame <= last; frame += every) {
        script += std::to_string(frame) + " tap " + std::to_string(x) + " " + std::to_string(y) + "\n";
    }
    return script;
}

// Runs tarvo headless for `frames` frames with the script and preferences; the summary is the
// last line of the output.
// The summary without its frame times, which are the machine's and not the game's.
inline nlohmann::json GameFields(nlohmann::json summary)
{
    for (const char* timing : {"frame_ms_mean", "frame_ms_max", "frame_ms_p99"}) {
        summary.erase(timing);
    }
    return summary;
}

// Without `draw` the game is not drawn: the same game, much faster.
inline Run RunGame(const testsupport::TempDir& dir, const std::string& script, long frames,
                   const std::vector<std::string>& prefs, const std::string& seed = "7", bool draw = false)
{
    const auto input = dir / "input.txt";
    std::ofstream(input) << script;
    std::vector<std::string> args{"--headless",   "--data-dir", (dir / "data").string(), "--input",
                                  input.string(), "--frames",   std::to_string(frames),  "--seed",
                                  seed,           "--summary"};
    if (!draw) {
        args.push_back("--no-draw");
    }
    for (const auto& pref : prefs) {
        args.push_back("--pref");
        args.push_back(pref);
    }
    Run run{testsupport::RunTarvo(args), {}};
    const auto lastLine = run.result.out.find_last_of('{');
    if (lastLine != std::string::npos) {
        run.summary = nlohmann::json::parse(run.result.out.substr(lastLine), nullptr, false);
    }
    return run;
}

} // namespace e2e
