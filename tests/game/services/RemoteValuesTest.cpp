/*
 * Pins how texts from the remote configuration and from analytics become versions, groups, indices
 * and numbers, and what each parser gives for a text it can't use.
 */
#include <gtest/gtest.h>

#include "game/services/analytics/QuarrowAnalytics.h"
#include "game/services/config/RemoteValues.h"

namespace tarnline {
namespace {

TEST(RemoteValues, VersionsComparePartByPart) {
    // Parts compare as numbers, so 2 is below 10, and an absent part counts as zero, so 1.2 equals
    // 1.2.0. No version is below a minimum that can't be read.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.2", "1.10.0", true}, {"1.2.5", "1.3", true}, {"2.0.0", "1.10.0", false}, {"1.2", "1.2.0", false},
        {"1.2", "", false},      {"1.2", "soon", false}, {"1.2", "9..1", false}};
    for (const auto& [version, minimum, below] : cases) {
        EXPECT_EQ(IsVersionBelow(version, minimum), below) << version << " against " << minimum;
    }
}

TEST(RemoteValues, AGroupIsAMembersNameOrNumber) {
    EXPECT_EQ(ParseGroup("MoneyText_A"), ABGroups::MoneyText_A);
    EXPECT_EQ(ParseGroup("21"), ABGroups::AutoGear_A);
    // Numbers 5 and 99 belong to no member, names are case-sensitive, and a number must fill the
    // whole text.
    for (const char* text : {"", "null", "5", "99", "moneytext_a", "21x"}) EXPECT_FALSE(ParseGroup(text)) << text;
}

TEST(RemoteValues, AnIndexThatFitsNoIntegerSelectsNoExperiment) {
    EXPECT_EQ(ParseExperimentIndex(""), 0);
    // The fraction is cut off, not rounded.
    EXPECT_EQ(ParseExperimentIndex("2.9"), 2);
    for (const char* text : {"nan", "1e30", "-inf", "two"}) EXPECT_EQ(ParseExperimentIndex(text), -1) << text;
}

TEST(AnalyticsNumbers, OnlyAWholeFiniteTextIsANumber) {
    EXPECT_EQ(ParseAnalyticsNumber("12"), 12);
    // Commas between digits are skipped, but a text may not begin with one.
    EXPECT_EQ(ParseAnalyticsNumber("1,234.5"), 1234.5);
    for (const char* text : {"", "bronze", "12K", "inf", ",1"}) EXPECT_FALSE(ParseAnalyticsNumber(text)) << text;
}

}  // namespace
}  // namespace tarnline
