// Runs an executable of the game and captures stdout and stderr through temporary files.
#include "support/RunTarvo.h"

#include <algorithm>
#include <csignal>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace testsupport {

namespace {

// Starts a program with fork and execve and turns its end into an exit code and two captured
// texts. The constructor prepares arguments, environment and paths, then the child points its
// stdout and stderr at files in m_capture. Wait, WaitFor and Kill reap the child, and Collect
// reads the files after that. m_pid and m_ended tell the destructor whether a child is left to
// kill.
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
        // An inherited entry gives way to a setting of the same name: with A=1 inherited and A=2
        // given, the child gets A=2 alone.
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

TarvoProcess::TarvoProcess(const std::vector<std::string>& args, const std::vector<std::string>& environment,
                           std::string program)
{
    const std::string outPath = (m_capture / "out").string();
    const std::string errPath = (m_capture / "err").string();
    // Made before the fork: the child only execs.
    std::vector<std::string> childEnvironment = ChildEnvironment(environment);
    // The pointers lead into childEnvironment's strings, so that vector must stay unchanged until
    // execve, which also needs the closing null.
    std::vector<char*> envp;
    for (auto& entry : childEnvironment) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    std::string exe = std::move(program);
    std::vector<std::string> copies = args;
    std::vector<char*> argv;
    argv.push_back(exe.data());
    for (auto& arg : copies) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    m_pid = fork();
    if (m_pid == 0) {
        // _exit skips the exit handlers and stdio flushing that the child inherited from its
        // parent.
        if (!freopen(outPath.c_str(), "w", stdout) || !freopen(errPath.c_str(), "w", stderr)) {
            _exit(127);
        }
        execve(exe.c_str(), argv.data(), envp.data());
        _exit(127);
    }
}

TarvoProcess::~TarvoProcess()
{
    // A reaped pid may already belong to another process, so an ended child must not be signalled.
    if (!m_ended && m_pid > 0) {
        Kill();
    }
}

RunResult TarvoProcess::Collect(int status) const
{
    RunResult result;
    // SIGKILL is signal 9, so a killed child gives 128 + 9 = 137.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.out = ReadAll(m_capture / "out");
    result.err = ReadAll(m_capture / "err");
    return result;
}

std::optional<RunResult> TarvoProcess::WaitFor(std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        int status = 0;
        // WNOHANG returns 0 at once while the child runs. Polling before the deadline check means
        // that even a limit of zero looks once.
        if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_ended = true;
            return Collect(status);
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

RunResult TarvoProcess::Wait()
{
    int status = 0;
    waitpid(m_pid, &status, 0);
    m_ended = true;
    return Collect(status);
}

RunResult TarvoProcess::Kill()
{
    kill(m_pid, SIGKILL);
    return Wait();
}

RunResult RunTarvo(const std::vector<std::string>& args, const std::vector<std::string>& environment)
{
    return TarvoProcess(args, environment).Wait();
}

RunResult RunTarvoAdmin(const std::vector<std::string>& args)
{
    return TarvoProcess(args, {}, TARVO_ADMIN_EXE).Wait();
}

} // namespace testsupport
