// Test help for analytics: the component bound to a JSON-lines file in a temporary folder, over a
// fresh player record whose UTC clock the test sets.
#pragma once

#include "engine/services/JsonLinesAnalytics.h"
#include "engine/store/PreferenceStore.h"
#include "play/LevelLoader.h"
#include "player/PlayerData.h"
#include "services/AnalyticsComponent.h"
#include "support/TempDir.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace servicestest {

class AnalyticsLog {
public:
    AnalyticsLog() : m_sink(m_dir / "analytics.jsonl")
    {
        tarvo::AnalyticsComponent::Reset();
        tarvo::AnalyticsComponent::Bind({&m_sink, &m_sink, nullptr});
        tarvo::PlayerData::Bind(m_store, {.utcNow = [this] { return now; },
                                          .currentLevel = [] { return tarvo::LoadLevs::Instance().CurrLevel; }});
    }
    ~AnalyticsLog()
    {
        tarvo::PlayerData::Unbind();
        tarvo::AnalyticsComponent::Reset();
        tarvo::LoadLevs::Reset();
    }

    std::chrono::system_clock::time_point now = std::chrono::sys_days(std::chrono::year(2026) / 1 / 10);

    engine::JsonLinesAnalytics& Sink() { return m_sink; }

    // Every line written so far, parsed.
    std::vector<nlohmann::ordered_json> Lines() const
    {
        m_sink.Flush();
        std::vector<nlohmann::ordered_json> lines;
        std::ifstream in(m_sink.File());
        for (std::string line; std::getline(in, line);) {
            lines.push_back(nlohmann::ordered_json::parse(line));
        }
        return lines;
    }
    // The lines of one sink ("analytics" or "custom") that are events.
    std::vector<nlohmann::ordered_json> Events(const std::string& sink) const
    {
        std::vector<nlohmann::ordered_json> events;
        for (auto& line : Lines()) {
            if (line["sink"] == sink && line.contains("event")) {
                events.push_back(line);
            }
        }
        return events;
    }
    std::vector<std::string> EventNames(const std::string& sink = "custom") const
    {
        std::vector<std::string> names;
        for (const auto& event : Events(sink)) {
            names.push_back(event["event"].get<std::string>());
        }
        return names;
    }

private:
    testsupport::TempDir m_dir;
    engine::MemoryPreferenceStore m_store;
    // Reading writes out the lines still waiting for their frame's end.
    mutable engine::JsonLinesAnalytics m_sink;
};

} // namespace servicestest
