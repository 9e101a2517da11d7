// The run's tournament platform and everything bound to it: the bridge, the match delegate, the
// lobby and results screens, and the audio manager's way into the platform.
#pragma once

#include "engine/services/TournamentPlatform.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace engine {
struct Engine;
}

namespace tarvo {

class ArenaServices final {
public:
    // The platform keeps "arena.db" in the data folder and offers the match types of the
    // resource "tournament/matches"; TARVO_ARENA_SUBMISSION_FAILURES scripts failed submissions.
    // The engine's dispatcher and platform must outlive this; the scene may go first.
    // With a run seed the matches' seeds follow from it, so a scripted run plays the same matches every time.
    ArenaServices(engine::Engine& engine, std::optional<std::uint64_t> runSeed);
    // Unbinds the bridge and the audio manager's volume calls, so nothing reaches a platform that is gone.
    ~ArenaServices();
    ArenaServices(const ArenaServices&) = delete;
    ArenaServices& operator=(const ArenaServices&) = delete;

    engine::TournamentPlatform& Platform() { return *m_platform; }

private:
    std::unique_ptr<engine::TournamentPlatform> m_platform;
};

} // namespace tarvo
