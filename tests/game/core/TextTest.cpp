/*
 * Checks how numbers, money and times become text, and how stored money is read back. Most tests
 * run a table of values against the exact text expected and print the value on a mismatch. The
 * plain tests call the formatters directly, while those on MoneyLabels first mount the list of
 * unit names.
 */
#include "engine/platform/DateTime.h"
#include "engine/ui/Text.h"
#include "game/core/text/CalcUtils.h"
#include "game/core/text/NumberFormatter.h"
#include "game/core/text/NumberText.h"
#include "game/core/text/TweenEx.h"
#include "game/core/util/GameUtil.h"
#include "support/EngineTest.h"

namespace tarnline {
namespace {

constexpr double endless = std::numeric_limits<double>::infinity();

class MoneyLabels : public engine::EngineTest {
protected:
    MoneyLabels() {
        // The first unit is empty and serves values below 1000. Past T the labels go on in letter
        // pairs, one for each factor of 1000: 1e15 is aa, 1e27 is ae, and 1e93, 26 steps after aa,
        // is ba.
        Mount("content/resources/MoneyUnits.yaml", "units: [{part: ''}, {part: K}, {part: M}, {part: B}, {part: T}]");
    }
};

TEST(NumberText, TiesRoundAwayFromZero) {
    // The double nearest to 1.005 lies slightly below it, yet 1.01 is expected, so a tie is judged
    // by the decimal digits and not by the binary value. A negative value that rounds to zero
    // loses its sign, as -0.04 does.
    const struct {
        double value;
        const char *pattern, *text;
    } cases[] = {
        {0.5, "0", "1"},       {2.5, "F0", "3"},
        {-2.5, "0", "-3"},     {0.125, "F2", "0.13"},
        {1.005, "F2", "1.01"}, {99.95, "0.#", "100"},
        {0.04, "0.#", "0"},    {-0.04, "F1", "0.0"},
        {0.05, "0.#", "0.1"},  {0.004, "F1", "0.0"},
        {1.5, "0.##", "1.5"},  {7, "00", "07"},
        {0, "F2", "0.00"},     {1e21, "F0", "1000000000000000000000"},
    };
    for (const auto& [value, pattern, text] : cases) EXPECT_EQ(FormatPattern(value, pattern), text) << value;
    EXPECT_EQ(FormatPattern(2.675f, "F2"), "2.68");
}

TEST(NumberText, StoredMoneyReadsBackExactlyAndAnythingElseAsZero) {
    EXPECT_EQ(CalcUtils::DoubleToString(1234.5), "1234.5");
    EXPECT_EQ(CalcUtils::DoubleToString(2e15), "2E+15");
    // 0.1 + 0.2 needs 17 digits to read back as the same double, and the last value is the largest
    // finite one.
    for (const double money : {0.0, -3.25, 0.1 + 0.2, 1.5e-7, 999999999999999.9, 1.7976931348623157e308}) {
        EXPECT_EQ(CalcUtils::StringToDouble(CalcUtils::DoubleToString(money)), money);
    }
    // Words for infinity and NaN, and 1e999, which overflows a double, must give 0 and never reach
    // the wallet as a number.
    for (const char* text : {"", " ", "12x", "NaN", "inf", "Infinity", "1e999"}) {
        EXPECT_EQ(CalcUtils::StringToDouble(text), 0) << text;
    }
}

TEST_F(MoneyLabels, AreCutShortAndNeverIndexWithNonsense) {
    // From 1000 on, digits are cut and not rounded: 1999.999 gives 1.99K. Below that they are
    // rounded, so 999.99 becomes 1000 without a unit.
    const std::pair<double, const char*> cases[] = {
        {0.56, "0.6"},  {-2.5, "-2.5"},      {7.9, "8"},        {999.4, "999"},        {999.99, "1000"},
        {1000, "1K"},   {1150, "1.15K"},     {2300, "2.3K"},    {1999.999, "1.99K"},   {999999.999, "999.99K"},
        {1e15, "1aa"},  {2.5e17, "250aa"},   {2.3e27, "2.3ae"}, {1.2345e13, "12.34T"}, {1.5e93, "1.5ba"},
        {endless, "0"}, {std::nan(""), "0"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(CalcUtils::FormatNumber(value), text) << value;

    // The maximum steers the decimals: 1500 of 2000 keeps its half as 1.5K, while 1600 of 50000 is
    // rounded to 2K. A maximum of zero or infinity must still give a usable text.
    const struct {
        double value, max;
        const char* text;
    } counters[] = {
        {0.4, 10, "0"},      {500, 2000, "500"}, {1500, 2000, "1.5K"},    {1600, 5e4, "2K"},
        {2e15, 3e15, "2al"}, {1500, 0, "1.5K"},  {1500, endless, "1.5K"}, {1.234567e6, 5e6, "1.2M"},
    };
    for (const auto& [value, max, text] : counters) EXPECT_EQ(CalcUtils::FormatNumberMoney(value, max), text) << value;
}

TEST_F(MoneyLabels, CountFromTheGivenStartAndLandOnTheEnd) {
    const auto label = Spawn<Text>();
    TweenEx::TweenTextDoubleFormatted(label, 1000, 3000, 1, "+", "$").SetEase(Ease::Linear);
    Step(30);
    // Half way from 1000 to 3000 is 2000, but a sum of frame times may end just below it, and
    // cutting then gives 1.99K.
    EXPECT_THAT(label->GetText(), testing::AnyOf("+2K$", "+1.99K$"));
    Step(30);
    EXPECT_EQ(label->GetText(), "+3K$");
}

TEST(NumberText, FixedFormsOfMoneyAndTime) {
    EXPECT_EQ(NumberFormatter::GetFormattedText(999.4, "F2"), "999");
    EXPECT_EQ(NumberFormatter::GetFormattedText(1.5e6, "F2"), "1.50M");
    EXPECT_EQ(NumberFormatter::GetFormattedText(7.25e15, "F2"), "7250.00T");
    // The argument is in minutes: 179 / 60 is 2.98, shown as 3.0, while a full 180 drops the
    // decimal.
    EXPECT_EQ(NumberFormatter::GetFormattedTime(179), "3.0h");
    EXPECT_EQ(NumberFormatter::GetFormattedTime(180), "3h");
    EXPECT_EQ(GameUtil::DigitCurrency(1250), "1.3K");
    EXPECT_EQ(GameUtil::GetPossix(21), "TH");
    // Days are folded into hours: 4 * 24 + 4 = 100.
    EXPECT_EQ(GameUtil::GetTime(TimeSpan(4, 4, 3, 14)), "100:03:14");
}

}  // namespace
}  // namespace tarnline
