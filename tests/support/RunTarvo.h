// Runs the tarvo executable as a child process and collects its exit code and output.
#pragma once

#include <string>
#include <vector>

namespace testsupport {

struct RunResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs TARVO_EXE with the given arguments; the environment gets TARVO_PREFS_KEY unset unless given.
// `environment` holds NAME=VALUE entries set in the child on top of this process's environment.
RunResult RunTarvo(const std::vector<std::string>& args, const std::vector<std::string>& environment = {});

} // namespace testsupport
