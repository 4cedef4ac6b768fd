#include <gtest/gtest.h>

#include "game/economy/offline/TimeAway.h"

namespace tarnline {
namespace {

using engine::DateTime;

int64_t At(int year, int month, int day, int hour, int minute, int second = 0) {
    return SecondsSinceEpoch({year, month, day, hour, minute, second});
}

// A store written before the full time was kept: the clock's parts alone, read against the local clock.
TEST(TimeAway, AStoreWithTheClockAloneCountsAcrossAMonthsEndAndStopsAtThreeHours) {
    const std::tuple<SavedClock, DateTime, float> cases[] = {
        {{12, 10, 0}, {2025, 6, 12, 12, 30}, 150}, {{12, 8, 0}, {2025, 6, 12, 23, 0}, 180},
        {{12, 10, 0}, {2025, 6, 12, 9, 0}, 0},     {{31, 23, 50}, {2026, 1, 1, 0, 20}, 30},
        {{29, 23, 0}, {2024, 3, 1, 0, 0}, 60},     {{31, 23, 50}, {2025, 7, 1, 0, 20}, 180},
    };
    for (const auto& [saved, now, minutes] : cases) {
        EXPECT_EQ(MinutesAway(saved, now), minutes) << now.ToString();
        const DateTime utc = now.AddHours(-2);
        EXPECT_EQ(MinutesAway(SavedTime{saved, std::nullopt}, utc, now), minutes) << now.ToString();
    }
}

// With the full time, the clock's parts and the time zone no longer matter: the parts below are those that misled.
TEST(TimeAway, TheFullTimeOfTheLatestSaveTellsMonthsApartAndPaysNothingForAClockSetBack) {
    const SavedClock misleading{31, 23, 59};
    const DateTime localNow{2025, 6, 1, 0, 0};
    const struct {
        int64_t latest;
        DateTime utcNow;
        float minutes;
    } cases[] = {
        {At(2025, 6, 30, 23, 50), {2025, 7, 1, 0, 30}, 40},
        {At(2024, 2, 29, 23, 30), {2024, 3, 1, 0, 0}, 30},
        {At(2025, 12, 31, 23, 0), {2026, 1, 1, 2, 0}, 180},
        {At(2025, 6, 10, 12, 0), {2025, 7, 10, 12, 0}, 180},
        // Whole minutes of the clock, as its parts count them.
        {At(2025, 6, 10, 12, 0, 59), {2025, 6, 10, 12, 40, 0}, 40},
        {At(2025, 6, 10, 12, 0, 0), {2025, 6, 10, 12, 40, 59}, 40},
        // Set back by three days, or by a minute: nothing, not a month.
        {At(2025, 6, 13, 12, 0), {2025, 6, 10, 12, 0}, 0},
        {At(2025, 7, 1, 0, 1), {2025, 6, 30, 23, 59}, 0},
        {At(2025, 6, 10, 12, 0), {2025, 6, 10, 11, 59, 59}, 0},
        {At(2025, 6, 10, 12, 0), {2025, 6, 10, 12, 0}, 0},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(MinutesAway(SavedTime{misleading, row.latest}, row.utcNow, localNow), row.minutes)
            << row.utcNow.ToString();
    }
}

// The phone's clock goes back three days for a while and then forward again: the game earns only what really passed.
TEST(TimeAway, ASaveUnderAClockSetBackKeepsTheLatestTime) {
    const DateTime realSave{2025, 6, 10, 12, 0};
    const int64_t latest = LatestSave(std::nullopt, realSave);
    EXPECT_EQ(latest, 1749556800);

    const DateTime setBack = realSave.AddDays(-3).AddMinutes(25);
    EXPECT_EQ(MinutesAway(SavedTime{{}, latest}, setBack, setBack), 0);
    const int64_t afterSetBack = LatestSave(latest, setBack);
    EXPECT_EQ(afterSetBack, latest);

    const DateTime setForward = setBack.AddDays(3);
    EXPECT_EQ(MinutesAway(SavedTime{{}, afterSetBack}, setForward, setForward), 25);
    EXPECT_EQ(LatestSave(afterSetBack, setForward), 1749556800 + 25 * 60);
}

TEST(TimeAway, OnlyAWholeNumberOfSecondsIsAStoredTime) {
    EXPECT_EQ(ParseSeconds("1749556800"), 1749556800);
    EXPECT_EQ(ParseSeconds("4102444800"), 4102444800) << "past 2038";
    for (const std::string_view text : {"", "12.5", "12 ", "x", "99999999999999999999"}) {
        EXPECT_EQ(ParseSeconds(text), std::nullopt) << text;
    }
}

TEST(TimeAway, AMinuteEarnsAThirdOfATick) {
    EXPECT_DOUBLE_EQ(OfflineReward(9, 150, 0), 450);
    EXPECT_DOUBLE_EQ(OfflineReward(9, 150, 0.5f), 675);
}

}  // namespace
}  // namespace tarnline
