// The scene's frame walk: a component that switches objects off during Start or Update keeps
// the components of those objects (and of their children) from running later in that frame.
#include "engine/core/Scene.h"
#include "engine/core/Component.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct Recorder final : engine::Component {
    Recorder(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    void Start() override
    {
        log.push_back(name + " starts");
        if (onStart) {
            onStart();
        }
    }
    void Update() override
    {
        log.push_back(name + " updates");
        if (onUpdate) {
            onUpdate();
        }
    }
    std::vector<std::string>& log;
    std::string name;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
};

TEST(Scene, ObjectsSwitchedOffDuringAFrameRunNothingMoreInIt)
{
    engine::VirtualClock clock;
    engine::Time time(clock);
    engine::Scene scene(time);
    std::vector<std::string> log;
    engine::GameObject& panel = scene.CreateObject("Panel");
    auto& first = panel.AddComponent<Recorder>(log, "first");
    panel.AddComponent<Recorder>(log, "second");
    auto& child = scene.CreateObject("Child", &panel).AddComponent<Recorder>(log, "child");
    scene.CreateObject("Sibling", &panel).AddComponent<Recorder>(log, "sibling");
    engine::GameObject& other = scene.CreateObject("Other");
    other.AddComponent<Recorder>(log, "other");
    engine::GameObject& hiddenLater = scene.CreateObject("HiddenLater");
    hiddenLater.AddComponent<Recorder>(log, "hidden later");

    // Starting, "child" switches its parent off, and "other" a later object.
    child.onStart = [&] { panel.SetActive(false); };
    other.GetComponent<Recorder>()->onStart = [&] { hiddenLater.SetActive(false); };
    scene.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"first starts", "second starts", "child starts", "other starts",
                                             "other updates"}));

    // Updating, "first" switches its own object off again.
    log.clear();
    panel.SetActive(true);
    first.onUpdate = [&] { panel.SetActive(false); };
    scene.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"sibling starts", "first updates", "other updates"}));
}

} // namespace
