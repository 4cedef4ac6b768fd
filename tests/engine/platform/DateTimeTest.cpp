/*
 * Checks calendar arithmetic, its limits, parsing and the system clock against known dates. Many
 * results are compared as text, which shows whole seconds, so a fraction is checked through its
 * ticks.
 */
#include <gtest/gtest.h>

#include "engine/platform/Clock.h"
#include "engine/platform/DateTime.h"

namespace engine {
namespace {

TEST(DateTime, FollowsTheCalendar) {
    EXPECT_EQ(DateTime(2024, 2, 28, 23, 59, 59).AddSeconds(1).ToString(), "2024-02-29 00:00:00");
    // 2100 is no leap year, being a century that 400 does not divide. Date() drops the 18 hours
    // first.
    EXPECT_EQ(DateTime(2100, 2, 28, 18).Date().AddDays(1).ToString(), "2100-03-01 00:00:00");
    // 70 years with 17 leap days are 25,567 days of 86,400 seconds.
    EXPECT_EQ((DateTime::UnixEpoch() - DateTime(1900, 1, 1)).TotalSeconds(), 2'208'988'800);

    const DateTime moment = DateTime(1900, 1, 1).AddMilliseconds(3'909'091'328'501);
    EXPECT_EQ(moment.ToString(), "2023-11-16 02:42:08");
    // The 501 milliseconds left over are 5,010,000 ticks, at 10,000 ticks a millisecond.
    EXPECT_EQ(moment.TimeOfDay().Ticks() % TimeSpan::ticksPerSecond, 5'010'000);
}

TEST(DateTime, ArithmeticStopsAtTheEnds) {
    const DateTime now(2025, 6, 1);
    EXPECT_EQ((now + TimeSpan::Max()).ToString(), "9999-12-31 23:59:59");
    EXPECT_EQ((now - TimeSpan::Max()).ToString(), "0001-01-01 00:00:00");
    EXPECT_EQ(TimeSpan::Max() - TimeSpan::FromHours(-1), TimeSpan::Max());
    EXPECT_EQ(TimeSpan::Min() + TimeSpan::FromHours(-1), TimeSpan::Min());
    // Negating the lowest two's complement integer would overflow, so this stops at the upper end
    // too.
    EXPECT_EQ(-TimeSpan::Min(), TimeSpan::Max());
    EXPECT_EQ(TimeSpan::FromDays(1e30), TimeSpan::Max());
    EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")), TimeSpan());
}

TEST(DateTime, ParsesOnlyMomentsThatExist) {
    EXPECT_EQ(DateTime::Parse("1995-09-15 03:30:30"), DateTime(1995, 9, 15, 3, 30, 30));
    EXPECT_EQ(DateTime::Parse("2024-02-29"), DateTime(2024, 2, 29));
    for (const char* text : {"", "2023-02-29", "2024-257-01", "2024-01-01 24:00:00", "2024-01-01 10:00", "0-01-01",
                             "2024-01-01 10:00:00:00", "15/09/1995"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
    // April has 30 days. The constructor throws where Parse returns nothing.
    EXPECT_THROW(DateTime(2023, 4, 31), std::out_of_range);
}

TEST(TimeSpan, ThePartsOfANegativeSpanAreAllNegative) {
    // The sum of 86,400 + 7,200 + 180 + 4.9 seconds, negated. The parts are cut towards zero, so
    // the seconds are -4 and not -5.
    const TimeSpan span = TimeSpan::FromSeconds(-93'784.9);
    EXPECT_EQ(std::tuple(span.Days(), span.Hours(), span.Minutes(), span.Seconds()), std::tuple(-1, -2, -3, -4));
}

TEST(SystemClock, AgreesWithTheStandardLibrary) {
    const double seconds = (SystemClock().Utc() - DateTime::UnixEpoch()).TotalSeconds();
    EXPECT_NEAR(seconds, static_cast<double>(std::time(nullptr)), 10);
}

}  // namespace
}  // namespace engine
