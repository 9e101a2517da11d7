// Runs the tarvo executable and captures stdout and stderr through temporary files.
#include "support/RunTarvo.h"

#include "support/TempDir.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

namespace {

std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// This process's environment with the given NAME=VALUE entries set over it.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& settings)
{
    auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const bool replaced = std::any_of(settings.begin(), settings.end(),
                                          [&](const std::string& setting) { return nameOf(setting) == nameOf(text); });
        if (!replaced) {
            entries.push_back(text);
        }
    }
    entries.insert(entries.end(), settings.begin(), settings.end());
    return entries;
}

} // namespace

RunResult RunTarvo(const std::vector<std::string>& args, const std::vector<std::string>& environment)
{
    TempDir capture;
    const std::string outPath = (capture / "out").string();
    const std::string errPath = (capture / "err").string();
    // Made before the fork: the child only execs.
    std::vector<std::string> childEnvironment = ChildEnvironment(environment);
    std::vector<char*> envp;
    for (auto& entry : childEnvironment) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> argv;
        std::string exe = TARVO_EXE;
        argv.push_back(exe.data());
        std::vector<std::string> copies = args;
        for (auto& arg : copies) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        if (!freopen(outPath.c_str(), "w", stdout) || !freopen(errPath.c_str(), "w", stderr)) {
            _exit(127);
        }
        execve(exe.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    RunResult result;
    int status = 0;
    waitpid(pid, &status, 0);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.out = ReadAll(outPath);
    result.err = ReadAll(errPath);
    return result;
}

} // namespace testsupport
