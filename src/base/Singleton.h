// The game's single-instance plain classes: made on first use or explicitly, reset by tests.
#pragma once

#include <memory>
#include <utility>

namespace tarvo {

// Use as `class LoadLevs final : public Singleton<LoadLevs>`; T must be default-constructible for
// Instance to make it on first use. Main thread only.
template <class T> class Singleton {
public:
    // The single object, made with its default constructor on first use.
    static T& Instance()
    {
        if (!Storage()) {
            Storage() = std::make_unique<T>();
        }
        return *Storage();
    }
    // Replaces any existing object with one built from these arguments.
    template <class... Args> static T& Create(Args&&... args)
    {
        Storage() = std::make_unique<T>(std::forward<Args>(args)...);
        return *Storage();
    }
    static bool Exists() { return Storage() != nullptr; }
    // Drops the object; the next Instance makes a fresh one.
    static void Reset() { Storage().reset(); }

protected:
    Singleton() = default;

private:
    static std::unique_ptr<T>& Storage()
    {
        static std::unique_ptr<T> instance;
        return instance;
    }
};

} // namespace tarvo
