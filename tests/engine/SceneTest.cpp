// The scene's frame walk: a component that switches objects off during Start or Update keeps
// the components of those objects (and of their children) from running later in that frame; a
// component starts on the first frame it is enabled on an active object, however it got there.
#include "engine/core/Scene.h"
#include "engine/core/Component.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// After some frames at rest, something makes "late" enabled and active for the first time.
struct LateStart {
    const char* name;
    std::function<void(engine::Scene&, engine::GameObject& parent, engine::GameObject& holder, Recorder*& late,
                       std::vector<std::string>& log)>
        prepare; // before the first frame
    std::function<void(engine::GameObject& parent, engine::GameObject& holder, Recorder*& late,
                       std::vector<std::string>& log)>
        change; // after the frames at rest
};

class SceneLateStarts : public ::testing::TestWithParam<LateStart> {};

TEST_P(SceneLateStarts, AComponentStartsOnTheFirstFrameItIsEnabledOnAnActiveObject)
{
    const LateStart& c = GetParam();
    engine::VirtualClock clock;
    engine::Time time(clock);
    engine::Scene scene(time);
    std::vector<std::string> log;
    engine::GameObject& parent = scene.CreateObject("Parent");
    engine::GameObject& holder = scene.CreateObject("Holder", &parent);
    scene.CreateObject("Resting").AddComponent<Recorder>(log, "resting");
    Recorder* late = nullptr;
    c.prepare(scene, parent, holder, late, log);
    for (int frame = 0; frame < 3; ++frame) {
        scene.Update();
    }
    EXPECT_EQ(std::count(log.begin(), log.end(), "late starts"), 0);
    log.clear();
    c.change(parent, holder, late, log);
    scene.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"late starts", "late updates", "resting updates"}));
    log.clear();
    scene.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"late updates", "resting updates"}));
}

void Nothing(engine::Scene&, engine::GameObject&, engine::GameObject&, Recorder*&, std::vector<std::string>&) {}

INSTANTIATE_TEST_SUITE_P(
    Cases, SceneLateStarts,
    ::testing::Values(
        LateStart{"Added", Nothing,
                  [](engine::GameObject&, engine::GameObject& holder, Recorder*& late, std::vector<std::string>& log) {
                      late = &holder.AddComponent<Recorder>(log, "late");
                  }},
        LateStart{"Enabled",
                  [](engine::Scene&, engine::GameObject&, engine::GameObject& holder, Recorder*& late,
                     std::vector<std::string>& log) {
                      late = &holder.AddComponent<Recorder>(log, "late");
                      late->SetEnabled(false);
                  },
                  [](engine::GameObject&, engine::GameObject&, Recorder*& late, std::vector<std::string>&) {
                      late->SetEnabled(true);
                  }},
        LateStart{"ItsObjectSwitchedOn",
                  [](engine::Scene&, engine::GameObject&, engine::GameObject& holder, Recorder*& late,
                     std::vector<std::string>& log) {
                      holder.SetActive(false);
                      late = &holder.AddComponent<Recorder>(log, "late");
                  },
                  [](engine::GameObject&, engine::GameObject& holder, Recorder*&, std::vector<std::string>&) {
                      holder.SetActive(true);
                  }},
        LateStart{"ItsParentSwitchedOn",
                  [](engine::Scene&, engine::GameObject& parent, engine::GameObject& holder, Recorder*& late,
                     std::vector<std::string>& log) {
                      parent.SetActive(false);
                      late = &holder.AddComponent<Recorder>(log, "late");
                  },
                  [](engine::GameObject& parent, engine::GameObject&, Recorder*&, std::vector<std::string>&) {
                      parent.SetActive(true);
                  }},
        LateStart{"EnabledWhileHiddenThenShown",
                  [](engine::Scene&, engine::GameObject& parent, engine::GameObject& holder, Recorder*& late,
                     std::vector<std::string>& log) {
                      late = &holder.AddComponent<Recorder>(log, "late");
                      late->SetEnabled(false);
                      parent.SetActive(false);
                  },
                  [](engine::GameObject& parent, engine::GameObject&, Recorder*& late, std::vector<std::string>&) {
                      late->SetEnabled(true);
                      parent.SetActive(true);
                  }}),
    [](const ::testing::TestParamInfo<LateStart>& info) { return std::string(info.param.name); });

} // namespace
