// A fresh in-memory preference store bound to the player record, with a UTC clock the test moves.
#pragma once

#include "engine/store/PreferenceStore.h"
#include "player/PlayerData.h"

#include <gtest/gtest.h>

#include <chrono>

namespace tarvo::testing {

class RecordTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PlayerData::Bind(m_store, {.utcNow = [this] { return m_now; }, .currentLevel = [this] { return m_level; }});
    }
    void TearDown() override { PlayerData::Unbind(); }

    // Moves the record's UTC clock to the given day and hour.
    void SetNow(std::chrono::year_month_day day, int hour = 12)
    {
        m_now = std::chrono::sys_days(day) + std::chrono::hours(hour);
    }

    engine::MemoryPreferenceStore m_store;
    std::chrono::system_clock::time_point m_now =
        std::chrono::sys_days(std::chrono::year(2024) / 3 / 13) + std::chrono::hours(12);
    int m_level = 0;
};

} // namespace tarvo::testing
