/*
 * Keeps the parts of a result screen that outlive a single race: wallet counters, race times and
 * the way back to the garage. Events drive the counters and times, while a derived panel calls Pay
 * and StartNextLevelRoutine when its own claim is settled. The two meet in `paid`: a derived panel
 * clears it at each showing, Pay raises it, and NextLevelRoutine waits for it before changing the
 * scene. Drag and highway races share the time labels, and `timesAsTheyCome` tells which layout
 * applies.
 */
#include "game/screens/results/EndPanelBase.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "game/core/events/EventManager.h"
#include "game/core/text/NumberText.h"
#include "game/core/text/TweenEx.h"
#include "game/economy/flights/MoneyAnimator.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/highway/HighwayResult.h"
#include "game/race/flow/DragLevelManager.h"
#include "game/race/flow/DragRaceSettings.h"
#include "game/screens/framework/UIDynamicArea.h"
#include "game/screens/framework/UIManager.h"
#include "game/screens/garage/BottomPanelController.h"
#include "game/services/ads/BrisqAdController.h"
#include "game/services/analytics/AnalyticsManager.h"

namespace tarnline {
namespace {

constexpr float countSeconds = 0.5f;
// A counter that rises waits for the flying icons.
constexpr float moneyFlightSeconds = 1.2f;
constexpr float goldFlightSeconds = 2.5f;

constexpr Vec2 dropHeight{0, 250};
constexpr Vec2 dropOvershoot{0, 50};
constexpr float dropSeconds = 0.35f;
constexpr float reboundSeconds = 0.15f;

// These index both timerTexts and times, so the labels must be set up in this order.
constexpr size_t player = 0;
constexpr size_t opponent = 1;

}  // namespace

void EndPanelBase::Describe(Fields& fields) {
    fields("goldText", goldText)("moneyText", moneyText)("moneyImages", moneyImages)("screenTop", screenTop);
    fields("timerTexts", timerTexts)("differenceText", differenceText);
    fields("playerTimeBlock", playerTimeBlock)("opponentTimeBlocks", opponentTimeBlocks)("rewardBlock", rewardBlock);
    fields("positive", positive)("differenceAmounts", differenceAmounts);
}

void EndPanelBase::OnEnable() {
    Listen(EventManager::PublishTotalCoin, &EndPanelBase::EventManager_PublishTotalCoin);
    Listen(EventManager::OnPublishTotalGold, &EndPanelBase::EventManager_OnPublishTotalGold);
    Listen(EventManager::OnUpdateMoneySprite, &EndPanelBase::EventManager_OnUpdateMoneySprite);
    Listen(EventManager::OnDragLevelEnd, &EndPanelBase::SettleCounters);
    // The mode is set before ClearTimes, because clearing also lays the blocks out by it.
    Listen(EventManager::OnDragSetup, [this] {
        timesAsTheyCome = false;
        ClearTimes();
    });
    Listen(HighwayRace::OnRaceStart, [this] {
        timesAsTheyCome = true;
        ClearTimes();
    });
    Listen(EventManager::OnRaceTimePublished, &EndPanelBase::SetTimerTexts);
}

void EndPanelBase::Start() {
    topPanelAnimation = UIManager::instance->topPanelAnimation;
    // The rest position is read before any drop has moved the block. Each later animation starts
    // from it and ends on it.
    topPanelOpenPos = screenTop->AnchoredPosition();
}

// The block starts 250 above its rest position, falls to 50 below it in 0.35 s and comes back up
// in 0.15 s. Since the start is set from the stored position, repeated calls do not add up.
void EndPanelBase::TopPanelAnimation() {
    if (!topPanelAnimation) return;
    screenTop->SetAnchoredPosition(topPanelOpenPos + dropHeight);
    tween::Sequence(screenTop)
        .Append(tween::AnchorPos(screenTop, topPanelOpenPos - dropOvershoot, dropSeconds).SetEase(Ease::Linear))
        .Append(tween::AnchorPos(screenTop, topPanelOpenPos, reboundSeconds).SetEase(Ease::Linear));
}

// Empty without a DragLevelManager, so each caller supplies its own fallback. The level is read at
// the moment of the call, so ask before moving on to the next one.
std::optional<double> EndPanelBase::RaceIncome() {
    if (!DragLevelManager::Instance) return std::nullopt;
    return LeagueManager::instance->currentLeague->LeagueDragIncomes->GetRaceIncome(DragLevelManager::LevelID());
}

void EndPanelBase::ShowEventButton() {
    BottomPanelController::Instance->_eventButton->Show();
}

void EndPanelBase::ShowInterstitial(std::function<void()> closed) {
    BrisqAdController::Instance->ShowInterstitial({this, std::move(closed)},
                                                  {this, [] { AnalyticsManager::Instance->InterstitialEvent(true); }});
}

void EndPanelBase::Pay(double amount, UIScreenType screen) {
    // Raised before the animation starts, since NextLevelRoutine trusts moveStatus only once this
    // is set.
    paid = true;
    MoneyAnimator::instance->PlayAnimation(amount, screen);
}

void EndPanelBase::StartNextLevelRoutine() {
    if (!nextLevelRoutine.IsRunning()) nextLevelRoutine = StartCoroutine(NextLevelRoutine());
}

Routine EndPanelBase::NextLevelRoutine() {
    // Until this payout has begun, the flag still tells of an earlier one.
    co_await WaitUntil([this] { return paid && MoneyAnimator::instance->moveStatus; });
    co_await NextFrame();
    // Virtual, so a derived panel can add its own last step before the scene changes.
    NextLevelInvoker();
    StopNextLevelRoutine();
}

void EndPanelBase::NextLevelInvoker() {
    EventManager::instance->ChangeScene(Scenes::DRIFT);
}

// Counts from the last known total to the new one. From 300 to 500 it waits 1.2 s for the icons
// and then counts for 0.5 s; from 500 to 200 it counts at once. The first total has nothing to
// rise from, so it does not wait either.
void EndPanelBase::EventManager_PublishTotalCoin(double total) {
    if (!moneyText) return;
    const bool rises = currentMoney >= 0 && total > currentMoney;
    // A delayed count would otherwise finish after this one, on an older total.
    tween::Kill(moneyText);
    TweenEx::TweenTextDoubleFormatter(moneyText, currentMoney, total, countSeconds)
        .SetDelay(rises ? moneyFlightSeconds : 0);
    // Holds the target at once, although the label may still be counting towards it.
    // SettleCounters relies on this to restore the right number.
    currentMoney = total;
}

void EndPanelBase::EventManager_OnPublishTotalGold(int total) {
    if (!goldText) return;
    const bool rises = currentGold >= 0 && total > currentGold;
    tween::Kill(goldText);
    TweenEx::TweenTextInt(goldText, currentGold, total, countSeconds, "").SetDelay(rises ? goldFlightSeconds : 0);
    currentGold = total;
}

// Publishing the known totals again is no rise, so each count restarts without delay and ends on
// the full value.
void EndPanelBase::SettleCounters() {
    // The switch to the race kills all tweens, and may have caught a count half way.
    EventManager_PublishTotalCoin(currentMoney);
    EventManager_OnPublishTotalGold(currentGold);
}

void EndPanelBase::EventManager_OnUpdateMoneySprite(Handle<Sprite> sprite) {
    for (const auto& image : moneyImages) image->sprite = sprite;
}

void EndPanelBase::ClearTimes() {
    // Zero stands for a car that has not finished, and both LayOutTimes and SetTimerTexts test for
    // it.
    times = {};
    for (const auto& label : {timerTexts[player], timerTexts[opponent], differenceText}) label->SetText("");
    LayOutTimes();
}

// In a drag race both sides count as shown, whatever the times are. In a highway race with only
// the player's time in, the opponent's blocks go dark and the player's block moves to x 0 at its
// own height. With no time at all the player's block is hidden and the reward block moves to y 0.
void EndPanelBase::LayOutTimes() {
    const bool mine = !timesAsTheyCome || times[player] != 0;
    const bool theirs = !timesAsTheyCome || times[opponent] != 0;
    for (const auto& block : opponentTimeBlocks) block->SetActive(theirs);
    // The homes are taken before the blocks first move.
    if (rewardBlock) {
        // Taken once only: on later calls the block may stand at its moved position, which must
        // not become its home.
        if (!rewardHome) rewardHome = rewardBlock->AnchoredPosition();
        rewardBlock->SetAnchoredPosition(mine || theirs ? *rewardHome : Vec2(rewardHome->x, 0));
    }
    if (!playerTimeBlock) return;
    if (!playerTimeHome) playerTimeHome = playerTimeBlock->AnchoredPosition();
    playerTimeBlock->gameObject->SetActive(mine);
    playerTimeBlock->SetAnchoredPosition(theirs ? *playerTimeHome : Vec2(0, playerTimeHome->y));
}

// `status` is true for the player's car and false for the opponent's. The gap has to wait until
// both times are in.
void EndPanelBase::SetTimerTexts(float seconds, bool status) {
    SetTime(status ? player : opponent, seconds);
    if (times[player] == 0 || times[opponent] == 0) return;

    // The slower time is stretched before the gap is taken. With 10.2 for the player, 10.5 for the
    // opponent and an amount of 0.3, the opponent is shown 10.800 s and the gap is 0.600. On equal
    // times the opponent is the one slowed.
    const size_t slower = times[player] > times[opponent] ? player : opponent;
    SetTime(slower, times[slower] + GetDifference());
    differenceText->SetText((positive ? "-" : "+") + FormatPattern(std::abs(times[player] - times[opponent]), "F3"));
}

void EndPanelBase::SetTime(size_t car, float seconds) {
    times[car] = seconds;
    timerTexts[car]->SetText(FormatPattern(seconds, "F3") + " s");
    LayOutTimes();
}

float EndPanelBase::GetDifference() const {
    return differenceAmounts[Random::Range(0, static_cast<int>(differenceAmounts.size()))];
}

}  // namespace tarnline
