// Downloads: the interface the game fetches through, so that tests and the game can script it.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::size_t kDefaultFetchLimit = 8 * 1024 * 1024;

struct FetchRequest {
    std::string url;                           // https:// or file://; any other scheme is refused
    std::size_t maxBytes = kDefaultFetchLimit; // a longer transfer fails
    std::chrono::milliseconds connectTimeout{10'000};
    std::chrono::milliseconds timeout{30'000}; // the whole transfer
};

class Fetcher {
public:
    using Done = std::function<void(Bytes bytes)>;
    using Failed = std::function<void(std::string message)>;

    virtual ~Fetcher() = default;

    // Returns at once. Later exactly one of `done` and `failed` is called, on a worker thread: it must
    // only set a flag that a routine polls or enqueue its work on engine::Dispatcher. Every request gets
    // its call before the fetcher is destroyed (a transfer cut short by that fails as "cancelled").
    virtual void Fetch(FetchRequest request, Done done, Failed failed) = 0;
};

} // namespace engine
