// Running a batch of independent jobs over the machine's cores and waiting for all of them.
#pragma once

#include <functional>
#include <vector>

namespace engine {

// Runs the jobs on up to eight threads, the calling one among them, taken in the order given;
// returns once every job has run. Jobs must not touch what another job or the caller touches.
void RunParallel(const std::vector<std::function<void()>>& jobs);

} // namespace engine
