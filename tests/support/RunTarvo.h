// Runs the tarvo executable (or the operator's tool beside it) as a child process and collects its
// exit code and output.
#pragma once

#include "support/TempDir.h"

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace testsupport {

struct RunResult {
    int exitCode = -1; // 128 + the signal when it was killed
    std::string out;
    std::string err;
};

// `program` (TARVO_EXE by default) started with the given arguments; `environment` holds NAME=VALUE
// entries set in the child on top of this process's environment. Its output is captured in
// temporary files. A child still running when this is destroyed is killed.
class TarvoProcess final {
public:
    TarvoProcess(const std::vector<std::string>& args, const std::vector<std::string>& environment = {},
                 std::string program = TARVO_EXE);
    ~TarvoProcess();
    TarvoProcess(const TarvoProcess&) = delete;
    TarvoProcess& operator=(const TarvoProcess&) = delete;

    pid_t Pid() const { return m_pid; }
    // The result once it has ended, waiting at most `limit`; nothing while it still runs.
    std::optional<RunResult> WaitFor(std::chrono::milliseconds limit);
    RunResult Wait();
    // Ends it at once, as a crash or a power cut would, and waits for it.
    RunResult Kill();

private:
    RunResult Collect(int status) const;

    TempDir m_capture;
    pid_t m_pid = -1;
    bool m_ended = false;
};

RunResult RunTarvo(const std::vector<std::string>& args, const std::vector<std::string>& environment = {});
// The operator's tool, tarvo-admin, run to its end.
RunResult RunTarvoAdmin(const std::vector<std::string>& args);

} // namespace testsupport
