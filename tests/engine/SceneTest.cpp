// The scene's frame walk: a component that switches objects off during Start or Update keeps
// the components of those objects (and of their children) from running later in that frame; a
// component starts on the first frame it is enabled on an active object, however it got there;
// the walk skips objects with nothing to update, yet reaches every Update however the tree grows
// or loses branches; the components the renderer is handed follow every change of the tree.
#include "engine/core/Scene.h"
#include "engine/core/Component.h"
#include "engine/render/Camera.h"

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

// Only starts: it has no Update of its own.
struct Starter final : engine::Component {
    explicit Starter(std::vector<std::string>& log) : log(log) {}
    void Start() override { log.push_back("starter starts"); }
    std::vector<std::string>& log;
};

// Its Update comes from a base other than Component's.
struct Stepper : engine::Component {
    Stepper(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    void Update() override { log.push_back(name + " steps"); }
    std::vector<std::string>& log;
    std::string name;
};
struct LaterStepper final : Stepper {
    using Stepper::Stepper;
};

// A bare scene on a virtual clock, and a log for its components.
struct BareScene {
    engine::VirtualClock clock;
    engine::Time time{clock};
    engine::Scene scene{time};
    std::vector<std::string> log;
};

TEST(Scene, EveryUpdateRunsAsBranchesAreAddedAndDestroyed)
{
    BareScene bare;
    engine::Scene& scene = bare.scene;
    std::vector<std::string>& log = bare.log;
    engine::GameObject& root = scene.CreateObject("Root");
    root.AddComponent<Starter>(log);
    engine::GameObject& doomed = scene.CreateObject("Doomed", &root);
    doomed.AddComponent<Stepper>(log, "doomed");
    scene.CreateObject("DoomedChild", &doomed).AddComponent<Recorder>(log, "doomed child");
    engine::GameObject& keeper = scene.CreateObject("Keeper", &root);
    for (int i = 0; i < 3; ++i) {
        scene.CreateObject("Quiet", &keeper).AddComponent<Starter>(log);
    }
    scene.Update();
    EXPECT_EQ(log,
              (std::vector<std::string>{"starter starts", "doomed child starts", "starter starts", "starter starts",
                                        "starter starts", "doomed steps", "doomed child updates"}));

    // A deep object made later, under a branch that had nothing to update.
    log.clear();
    engine::GameObject& deep = scene.CreateObject("Deep", &scene.CreateObject("Middle", &keeper));
    deep.AddComponent<LaterStepper>(log, "deep");
    scene.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"doomed steps", "doomed child updates", "deep steps"}));

    log.clear();
    scene.Destroy(doomed);
    scene.Update(); // still there this frame, hidden from the walk
    scene.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"deep steps", "deep steps"}));

    // Once the last is gone, a new one on the root itself still runs.
    log.clear();
    scene.Destroy(deep);
    scene.Update();
    root.AddComponent<Stepper>(log, "root");
    scene.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"root steps"}));
}

std::vector<std::string> Shown(const engine::Scene& scene)
{
    std::vector<std::string> names;
    scene.ForEachShownComponent(
        [&names](engine::Component& component) { names.push_back(component.GetGameObject().Name()); });
    return names;
}

TEST(Scene, TheComponentsHandedToTheRendererFollowEveryChangeOfTheTree)
{
    BareScene bare;
    engine::Scene& scene = bare.scene;
    std::vector<std::string>& log = bare.log;
    engine::GameObject& a = scene.CreateObject("A");
    a.AddComponent<engine::Camera>();
    engine::GameObject& b = scene.CreateObject("B");
    b.AddComponent<Recorder>(log, "b"); // neither draws nor views
    engine::GameObject& first = scene.CreateObject("First", &b);
    first.AddComponent<engine::Camera>();
    scene.CreateObject("Second", &b).AddComponent<engine::Camera>();
    engine::GameObject& c = scene.CreateObject("C");
    EXPECT_EQ(Shown(scene), (std::vector<std::string>{"A", "First", "Second"}));
    EXPECT_EQ(Shown(scene), (std::vector<std::string>{"A", "First", "Second"}));

    b.SetActive(false);
    EXPECT_EQ(Shown(scene), (std::vector<std::string>{"A"}));
    b.SetActive(true);
    first.SetAsLastSibling();
    EXPECT_EQ(Shown(scene), (std::vector<std::string>{"A", "Second", "First"}));
    c.AddComponent<engine::Camera>();
    scene.Destroy(a);
    EXPECT_EQ(Shown(scene), (std::vector<std::string>{"Second", "First", "C"}));
    scene.Update();
    EXPECT_EQ(Shown(scene), (std::vector<std::string>{"Second", "First", "C"}));
    // A disabled one is still handed over: the renderer skips it while it stays disabled.
    c.GetComponent<engine::Camera>()->SetEnabled(false);
    EXPECT_EQ(Shown(scene), (std::vector<std::string>{"Second", "First", "C"}));
}

} // namespace
