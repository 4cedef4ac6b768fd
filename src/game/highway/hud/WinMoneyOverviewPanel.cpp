/*
 * Works out what a finished race paid and counts the figures up on the labels in turn.
 * CalculateMoney runs when OnRaceLevelCompleted fires and leaves its results in raceIncome and
 * totalMoney. Initialize only zeroes the labels and starts CountUp, which reads those two as each
 * label's turn comes, so the race's end must have been reported before the panel is initialised.
 */
#include "game/highway/hud/WinMoneyOverviewPanel.h"

#include <cmath>

#include "engine/ui/Text.h"
#include "game/core/text/TweenEx.h"
#include "game/highway/RaceEventManager.h"
#include "game/highway/flow/RaceController.h"

namespace tarnline::highway {
namespace {

constexpr float loserShare = 0.25f;
constexpr float paidShare = 0.8f;
constexpr float countDelay = 0.66f;
constexpr float countSeconds = 0.33f;

}  // namespace

CONTENT_TYPE(WinMoneyOverviewPanel);

void WinMoneyOverviewPanel::Describe(Fields& fields) {
    fields("overtakeTotalText", overtakeTotalText)("overtakeCountText", overtakeCountText);
    fields("moneyPerOvertakeText", moneyPerOvertakeText)("levelMoneyText", levelMoneyText);
    fields("totalMoneyText", totalMoneyText)("overtakeCount", overtakeCount)("moneyPerOvertake", moneyPerOvertake);
    fields("raceIncome", raceIncome);
}

void WinMoneyOverviewPanel::Awake() {
    // CalculateMoney overwrites raceIncome. Reckoned from that, a prize of 1000 would pay 800 for
    // a first win and 640 for the next.
    startingRaceIncome = raceIncome;
    // The win screen is hidden while the race runs, and the sums are made when it ends.
    RaceEventManager::OnRaceLevelCompleted.Add(
        this, [this] { CalculateMoney(RaceController::instance ? RaceController::instance->playerPos : 1); });
}

void WinMoneyOverviewPanel::OnDestroy() {
    // Stopping the routine keeps further counts from starting; those already under way are tweens
    // of their own and are killed label by label.
    StopAllCoroutines();
    for (const auto& label :
         {overtakeTotalText, overtakeCountText, moneyPerOvertakeText, levelMoneyText, totalMoneyText})
        if (label) tween::Kill(label);
}

void WinMoneyOverviewPanel::CalculateMoney(int playerPos) {
    // With a prize of 1010 the winner gets 808. Any other place gets 252.5, cut to 252, and then
    // four fifths of it, 201.6: the cut comes before the last share, so the income can still have
    // a fraction.
    const float placed = playerPos == 1 ? startingRaceIncome : std::trunc(startingRaceIncome * loserShare);
    raceIncome = placed * paidShare;
    // Overtakes pay in full whatever the place: 12 of them at 10 add 120.
    totalMoney = raceIncome + moneyPerOvertake * static_cast<float>(overtakeCount);
}

void WinMoneyOverviewPanel::Initialize() {
    for (const auto& label :
         {overtakeTotalText, overtakeCountText, moneyPerOvertakeText, levelMoneyText, totalMoneyText})
        if (label) label->SetText("0");
    // A count still running from an earlier call would go on writing over the zeros.
    StopAllCoroutines();
    if (gameObject->IsActiveInHierarchy()) StartCoroutine(CountUp());
}

// Each pause is as long as a count, so one label settles as the next starts: they start at 0.66,
// 0.99, 1.32, 1.65 and 1.98 seconds, and the last ends at 2.31. A missing label still takes up its
// turn.
Routine WinMoneyOverviewPanel::CountUp() {
    const auto pause = [] { return Seconds(countSeconds); };
    const TweenEx::Converter<int> whole = [](int value) { return std::to_string(value); };
    co_await Seconds(countDelay);
    if (moneyPerOvertakeText)
        TweenEx::TweenTextInt(moneyPerOvertakeText, 0, static_cast<int>(moneyPerOvertake), countSeconds, whole);
    co_await pause();
    if (overtakeCountText) TweenEx::TweenTextInt(overtakeCountText, 0, overtakeCount, countSeconds, whole);
    co_await pause();
    if (overtakeTotalText)
        TweenEx::TweenTextFloatFormatter(overtakeTotalText, 0, moneyPerOvertake * static_cast<float>(overtakeCount),
                                         countSeconds);
    co_await pause();
    if (levelMoneyText) TweenEx::TweenTextFloatFormatter(levelMoneyText, 0, raceIncome, countSeconds);
    co_await pause();
    if (totalMoneyText) TweenEx::TweenTextFloatFormatter(totalMoneyText, 0, totalMoney, countSeconds);
}

}  // namespace tarnline::highway
