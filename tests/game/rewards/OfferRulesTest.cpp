/*
 * Checks the rules of offers and of the bonus slider on small hand-made values. The draw and
 * slider tests call the functions directly: one spreads a drawn entry's weight over a list, one
 * picks an entry by a roll, one turns an angle into a multiplier. The dyno test instead loads a
 * scene of one object and looks at the error that the load throws.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/rewards/bonus/RewardedSlider.h"
#include "game/rewards/offers/OfferDraw.h"
#include "support/EngineTest.h"

namespace tarnline {
namespace {

using testing::FloatNear, testing::Pointwise;

// Pairs the entries with the pointer list that the draw functions take. The vector gets its full
// size before any address is taken and must not grow later, or the pointers would dangle; a copy
// would still point into the original.
struct Draw {
    explicit Draw(const std::vector<float>& weights) : entries(weights.size()) {
        for (size_t i = 0; i < weights.size(); ++i) {
            entries[i].Percentage = weights[i];
            list.push_back(&entries[i]);
        }
    }

    std::vector<CommonOffer> entries;
    std::vector<OfferBaseClass*> list;
};

class DynoOfferContentTest : public engine::EngineTest {};

// The bonus screen of the dyno's league pays only money, nitro and upgrades that do not fly to the bench.
TEST_F(DynoOfferContentTest, TheWorkshopTakesOnlyOffersThatPayOnTheBench) {
    // An empty refusal means that the scene must load; any other text must occur in the error. One
    // unfit entry is enough: INCOME passes in the last case, yet INCOME with SPEED is refused.
    const struct {
        std::string_view offers;
        std::string_view refusal;
    } cases[] = {
        {"[]", "needs an offer"},
        {"[INCOME, SPEED]", "offers only"},
        {"[TIRE]", "offers only"},
        {"[NOS, PAINT]", "offers only"},
        {"[INCOME, NOS, ALLUPGRADESINONE, SPEEDTIREINCOME]", ""},
    };
    for (const auto& each : cases) {
        const auto open = [&] {
            OpenScene(
                fmt::format("- {{name: Offers, components: {{DynoOfferController: {{offers: {}}}}}}}", each.offers));
        };
        if (each.refusal.empty()) {
            EXPECT_NO_THROW(open()) << each.offers;
        } else {
            EXPECT_THAT(open,
                        testing::ThrowsMessage<engine::ContentError>(testing::HasSubstr(std::string(each.refusal))))
                << each.offers;
        }
    }
}

TEST(OfferDraw, TheDrawnWeightGoesToTheOthers) {
    struct Case {
        std::vector<float> before;
        size_t drawn;
        /// The last entries of the draw.
        size_t newcomers;
        std::vector<float> after;
    };
    // The weights add up to 100 afterwards unless no other entry is left. In the second case the
    // newcomer gets a third, 33.33, and the old entry holds the other 66.67. In the fifth, 20, 20,
    // 20 becomes 0, 50, 50, which also makes up the missing 40.
    const Case cases[] = {
        {{33.33f, 33.34f, 33.33f}, 1, 0, {50, 0, 50}},
        {{40, 60, 0}, 1, 1, {66.67f, 0, 33.33f}},
        {{100, 0}, 0, 1, {0, 100}},
        // A newcomer is drawn, which leaves nobody to divide among.
        {{100, 0, 0}, 1, 2, {33.33f, 33.33f, 33.33f}},
        // An entry has left with its weight.
        {{20, 20, 20}, 0, 0, {0, 50, 50}},
        {{100}, 0, 0, {0}},
    };
    for (const Case& each : cases) {
        Draw draw(each.before);
        SpreadWeight(draw.list, draw.entries[each.drawn], OfferList(draw.list).last(each.newcomers));
        std::vector<float> weights;
        for (const CommonOffer& entry : draw.entries) weights.push_back(entry.Percentage);
        // The tolerance covers expected values that are rounded to two decimals, such as 33.33 for
        // a third of 100.
        EXPECT_THAT(weights, Pointwise(FloatNear(0.02f), each.after));
    }
}

TEST(OfferDraw, ARollTakesTheFirstEntryThatReachesIt) {
    // The running totals are 0, 40 and 100, and a roll takes the first one that is not below it.
    // So 0 picks an entry of no weight, 40 still belongs to the second, and 101 lies past the sum
    // and gives null.
    const Draw draw({0, 40, 60});
    EXPECT_EQ(PickOffer(draw.list, 0), draw.list[0]);
    EXPECT_EQ(PickOffer(draw.list, 40), draw.list[1]);
    EXPECT_EQ(PickOffer(draw.list, 40.1f), draw.list[2]);
    EXPECT_EQ(PickOffer(draw.list, 101), nullptr);
}

TEST(RewardedSlider, TheAngleGivesTheMultiplier) {
    // Angle, usual multiplier, nitro multiplier. A band includes its lower edge: 30 gives 2, 29.9
    // gives 3. -60 and 300 are the same direction and must agree. Nitro gets one less than the
    // usual, except at 100 degrees, where both get 2.
    const std::tuple<float, int, int> cases[] = {{45, 2, 1},  {30, 2, 1},  {29.9f, 3, 2}, {-15, 3, 2},
                                                 {-60, 4, 3}, {300, 4, 3}, {-90, 5, 4},   {100, 2, 2}};
    for (const auto& [degrees, usual, nitro] : cases) {
        EXPECT_EQ(SliderMultiplier(SliderBand(degrees), false), usual) << degrees;
        EXPECT_EQ(SliderMultiplier(SliderBand(degrees), true), nitro) << degrees;
    }
}

}  // namespace
}  // namespace tarnline
