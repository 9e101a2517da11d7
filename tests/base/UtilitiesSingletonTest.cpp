// The single-instance bases: made on first use, one instance kept across scene loads, reset clean.
#include "base/Singleton.h"
#include "base/SingletonComponent.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

namespace {

class Counter final : public tarvo::Singleton<Counter> {
public:
    // Instance needs the default constructor and Create(9) uses the one taking a number, so the
    // value tells which of them made the object.
    Counter() = default;
    explicit Counter(int start) : value(start) {}
    int value = 0;
};

TEST(UtilitiesSingleton, MadeOnFirstUseReplacedByCreateAndFreshAfterReset)
{
    // The instance is static and outlives a test, so it is cleared at both ends.
    Counter::Reset();
    EXPECT_FALSE(Counter::Exists());
    Counter::Instance().value = 5;
    EXPECT_EQ(Counter::Instance().value, 5);
    EXPECT_EQ(Counter::Create(9).value, 9);
    EXPECT_EQ(Counter::Instance().value, 9);
    Counter::Reset();
    // Zero, not 9, shows that a new object was made and the old one not handed back.
    EXPECT_EQ(Counter::Instance().value, 0);
    Counter::Reset();
}

class Manager final : public tarvo::SingletonComponent<Manager> {
public:
    static constexpr const char* kObjectName = "Manager";
};

// The instance is static while the scene belongs to each test. It is reset before the test and
// again in the destructor's body, which runs while the scene still exists. The "Other" scene adds
// nothing, so whatever is found after loading it has survived the load.
class SingletonComponentTest : public ::testing::Test {
protected:
    SingletonComponentTest()
    {
        Manager::Reset();
        scene.RegisterScene("Other", [](engine::Scene&) {});
    }
    ~SingletonComponentTest() override { Manager::Reset(); }
    // Destroying objects and loading scenes show their effect once a frame has run, so the tests
    // call this before looking. The clock itself does not move.
    void Frame()
    {
        time.BeginFrame();
        scene.Update();
    }
    engine::VirtualClock clock;
    engine::Time time{clock};
    engine::Scene scene{time};
};

TEST_F(SingletonComponentTest, WithoutAnyTheInstanceIsMadeOnANewObjectNamedAfterTheType)
{
    Manager& made = Manager::Instance(scene);
    EXPECT_EQ(made.GetGameObject().Name(), "Manager");
    EXPECT_EQ(&Manager::Instance(scene), &made);
    EXPECT_EQ(scene.Find("Manager"), &made.GetGameObject());
}

TEST_F(SingletonComponentTest, TheFirstSurvivesSceneLoadsAndALaterOneDestroysItsOwnObject)
{
    Manager& first = scene.CreateObject("first").AddComponent<Manager>();
    scene.CreateObject("second").AddComponent<Manager>();
    // The second manager is already there, yet the first remains the instance.
    EXPECT_EQ(&Manager::Instance(scene), &first);
    Frame();
    EXPECT_EQ(scene.Find("second"), nullptr);

    scene.LoadScene("Other");
    Frame();
    ASSERT_NE(scene.Find("first"), nullptr);
    EXPECT_EQ(Manager::Existing(), &first);
}

TEST_F(SingletonComponentTest, DestroyingTheInstanceLetsANewOneTakeOver)
{
    Manager& first = Manager::Instance(scene);
    scene.Destroy(first.GetGameObject());
    Frame();
    // Existing only looks and makes nothing, whereas Instance would create a new manager here and
    // hide the empty state.
    EXPECT_EQ(Manager::Existing(), nullptr);
    Manager& next = scene.CreateObject("next").AddComponent<Manager>();
    EXPECT_EQ(&Manager::Instance(scene), &next);
}

} // namespace
