// Multicast events: subscribers in order, leaving, and changes made while the event is raised.
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Event, SubscribersRunInOrderAndChangesDuringARaiseCountFromTheNext)
{
    engine::Event<int> event;
    std::vector<std::string> calls;
    EXPECT_FALSE(event.HasSubscribers());
    const auto first = event.Subscribe([&](int v) { calls.push_back("first " + std::to_string(v)); });
    engine::Event<int>::Id second = 0;
    second = event.Subscribe([&](int v) {
        calls.push_back("second " + std::to_string(v));
        // Leaves and brings a newcomer in the middle of the raise.
        event.Unsubscribe(second);
        event.Subscribe([&](int w) { calls.push_back("late " + std::to_string(w)); });
    });
    const auto third = event.Subscribe([&](int v) { calls.push_back("third " + std::to_string(v)); });
    EXPECT_TRUE(event.HasSubscribers());

    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1", "third 1"}));

    calls.clear();
    event.Unsubscribe(first);
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"third 2", "late 2"}));

    event.Unsubscribe(third);
    event.Clear();
    EXPECT_FALSE(event.HasSubscribers());
}

} // namespace
