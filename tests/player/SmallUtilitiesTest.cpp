// The serialisable dictionary through its two lists, failed loads that leave it empty, and the
// persistent objects that every scene makes only once.
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "player/PersistentObjects.h"
#include "player/SerializableDictionary.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using tarvo::DictionaryOfStringAndInt;

// The lists come out in key order, not in the order of insertion: "Stone" was added first but
// stands second, and its value 3 moves with it.
TEST(SerializableDictionary, EntriesGoOutAsTwoListsAndComeBackFromThem)
{
    DictionaryOfStringAndInt saved;
    saved["Stone"] = 3;
    saved["Mulligan"] = 1;
    saved.OnBeforeSerialize();
    EXPECT_EQ(saved.keys, (std::vector<std::string>{"Mulligan", "Stone"}));
    EXPECT_EQ(saved.values, (std::vector<int>{1, 3}));

    DictionaryOfStringAndInt loaded;
    // An entry from before the load must be gone afterwards, since loading replaces the contents
    // and does not merge into them.
    loaded["left over"] = 9;
    loaded.keys = saved.keys;
    loaded.values = saved.values;
    EXPECT_EQ(loaded.OnAfterDeserialize(), std::nullopt);
    const std::map<std::string, int> wanted{{"Mulligan", 1}, {"Stone", 3}};
    const std::map<std::string, int>& entries = loaded;
    EXPECT_EQ(entries, wanted);
}

// Whichever way the two lists are wrong, the reason is returned as a text and the dictionary ends
// up empty. In the last case the second "a" comes after two good pairs, and those must not remain
// either.
TEST(SerializableDictionary, AFailedLoadSaysWhyThrowsNothingAndLeavesNoEntry)
{
    // SetSink hands back the sink that was in place, which is restored at the end so that later
    // tests log as before.
    const auto silence = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    struct Case {
        std::vector<std::string> keys;
        std::vector<int> values;
        std::string error;
    };
    const Case cases[] = {
        {{"a", "b"},
         {1},
         "there are 2 keys and 1 values after deserialization. Make sure that both key and value types are "
         "serializable."},
        {{},
         {4},
         "there are 0 keys and 1 values after deserialization. Make sure that both key and value types are "
         "serializable."},
        {{"a", "b", "a"}, {1, 2, 3}, "An item with the same key has already been added."},
    };
    for (const Case& c : cases) {
        DictionaryOfStringAndInt loaded;
        loaded["kept from before"] = 1;
        loaded.keys = c.keys;
        loaded.values = c.values;
        std::optional<std::string> error;
        EXPECT_NO_THROW(error = loaded.OnAfterDeserialize());
        EXPECT_EQ(error, c.error);
        EXPECT_TRUE(loaded.empty()) << c.error;
    }
    engine::Log::SetSink(silence);
}

// Tags the objects built by the test's factory, so the last check can tell that a found object
// came from it.
class Marker final : public engine::Component {};

TEST(PersistentObjects, EveryScenesCopyMakesTheAudioManagerAndTheAnalyticsObjectOnlyOnce)
{
    engine::VirtualClock clock;
    engine::Time time{clock};
    // The clock, the time and the scene are each built from the one before, so this order of
    // declaration also destroys them in the right order.
    engine::Scene scene{time};
    int made = 0;
    const auto place = [&scene, &made] {
        // The same factory serves for both objects, so one full set raises the count to 2.
        // MakePersistent lets the object outlive a change of scene, which the later lookups rely
        // on.
        const auto make = [&made](engine::GameObject& object) {
            object.AddComponent<Marker>();
            object.GetScene().MakePersistent(object);
            ++made;
        };
        scene.CreateObject("PersistentObjects").AddComponent<tarvo::PersistentObjects>(make, make);
    };
    place();
    ASSERT_NE(scene.Find("Audio Manager"), nullptr);
    ASSERT_NE(scene.Find("Analytics"), nullptr);
    EXPECT_EQ(made, 2);

    // A second scene holding the component too, while the first ones live.
    scene.RegisterScene("second", [&place](engine::Scene&) { place(); });
    scene.LoadScene("second");
    scene.Update();
    // By now the component has been placed again, yet the count must stay at 2 because the
    // persistent objects are still there to be found.
    place();
    EXPECT_EQ(made, 2);
    EXPECT_NE(scene.Find("Audio Manager")->GetComponent<Marker>(), nullptr);
}

} // namespace
