#include "drive/FairPlayer.h"

#include "drive/Controls.h"
#include "drive/RaceDriver.h"
#include "game/core/events/UIEventManager.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/economy/tunings/QuestSettings.h"
#include "game/economy/upgrades/UpgradeSettings.h"
#include "game/economy/wallet/CoinManager.h"
#include "game/garage/drift/Rotater.h"
#include "game/garage/dyno/Dynamometer.h"
#include "game/race/opponent/RaceDifficultyController.h"
#include "game/screens/prompts/RateUsPanel.h"

namespace tarnline::drive {
namespace {

constexpr double glanceSeconds = 0.4;
constexpr double slideSeconds = 0.6;
constexpr double longestHoldSeconds = 6;
constexpr double restSeconds = 1.5;
constexpr double runUpSeconds = 0.3;
constexpr int mostSwipes = 8;

// What it will pay for other things, in prices of the next level of power.
constexpr double incomeWorth = 0.8;
constexpr double staminaWorth = 0.3;
constexpr double tuningWorth = 3;

/// The way past each panel that asks nothing of the player, and what the guide has lifted.
constexpr std::string_view answers[] = {
    "AdvertDone",        "StartScreen",       "RefuseNotifications", "ClaimNotificationGift",
    "CollectEarnings",   "CongratulationsOk", "WinNoThanks",         "Retry",
    "Lifted/TuningTab",  "Lifted/BuyTuning",  "Lifted/PowerCard",    "Lifted/PowerCardA",
    "Lifted/RaceButton", "Lifted/Button",
};

/// The way back from wherever else it may find itself. The customization switch left on its tuning side with the
/// tunings shut shows no way out but its other side, and the way out there.
constexpr std::string_view exits[] = {"RetryConnection", "CloseTunings",  "LeaveCustomization", "ToCustomization",
                                      "CloseSettings",   "CloseEventMap", "LeagueInfoOk",       "Close"};

Vec2 At(float x, float y) {
    return Vec2(x, y) * Vec2(Screen::Size());
}

bool IsOn(UIScreenType screen) {
    return UIEventManager::instance && UIEventManager::instance->GetCurrentScreen() == screen;
}

bool GuideIsTalking() {
    return std::ranges::any_of(FindObjects("GuideBackdrop"), [](const auto& object) { return IsInView(*object); });
}

double Money() {
    return CoinManager::instance->GetCoin();
}

/// In the dyno league the pivot stands still, and the bench's rollers count the hold.
bool IsDrifting() {
    if (const auto bench = Dynamometer::instance; bench && bench->IsActiveAndEnabled()) return bench->Spinning();
    return !Rotater::Instance->IsIdle();
}

}  // namespace

std::optional<bool> FairPlayer::Act() {
    driver.Wait(glanceSeconds);
    if (AnswerWhatIsUp()) return std::nullopt;
    if (IsOn(UIScreenType::DRAG)) return Race();
    if (IsOn(UIScreenType::GAME)) PlayTheGarage();
    return std::nullopt;
}

bool FairPlayer::TapIfReady(std::string_view control) {
    if (!CanTap(control)) return false;
    driver.Tap(TouchPoint(control));
    return true;
}

bool FairPlayer::AnswerWhatIsUp() {
    const auto tap = [this](std::string_view control) { return TapIfReady(control); };
    if (std::ranges::any_of(answers, tap)) return true;
    // Only the first bonus comes without an advert. A prompt that came up over the bonus screen is closed first.
    if (IsOn(UIScreenType::BONUS) && TapIfReady(RateUsPanel::IsFirstTime() ? "ClaimBonus" : "DeclineBonus"))
        return true;
    // The backdrop shields every way out but one that lies above it, such as a panel that was up when the guide began.
    if (std::ranges::any_of(exits, tap)) return true;
    if (!GuideIsTalking()) return false;
    driver.Tap(At(0.5f, 0.5f));
    return true;
}

bool FairPlayer::Race() {
    const bool won = RaceDriver(driver, {.skill = Skill::Human, .nitro = powerAtLastLoss.has_value()}).Finish();
    powerAtLastLoss = won ? std::nullopt : std::optional(UpgradeSettings::GetData().powerUpgrade.level);
    return won;
}

void FairPlayer::PlayTheGarage() {
    if (LeagueManager::instance->IsMoving()) return;
    const LeagueSettings& league = *LeagueManager::instance->currentLeague;
    if (league.MissionCompleted() && TapIfReady("NextLeague")) return;
    if (FeelsReady() && TapIfReady("RaceButton")) return;
    if (!BuyATuning() && !BuyAnUpgrade()) Drift();
}

bool FairPlayer::FeelsReady() const {
    return RaceDifficultyController::instance->GetRaceDifficulty() != RaceDifficulty::IMPOSSIBLE &&
           powerAtLastLoss != UpgradeSettings::GetData().powerUpgrade.level;
}

bool FairPlayer::BuyAnUpgrade() {
    const auto& [income, power, stamina] = UpgradeSettings::GetData();
    // One group of an A/B test has cards of another look, and of other names.
    const auto buy = [this](double cost, std::string_view card) {
        return cost <= Money() && (TapIfReady(card) || TapIfReady(fmt::format("{}A", card)));
    };
    if (income.cost <= power.cost * incomeWorth) return buy(income.cost, "IncomeCard");
    if (stamina.cost <= power.cost * staminaWorth) return buy(stamina.cost, "StaminaCard");
    return buy(power.cost, "PowerCard");
}

bool FairPlayer::BuyATuning() {
    const Handle<QuestSettings> tunings = LeagueManager::instance->currentLeague->QuestSettings();
    if (!tunings) return false;
    const double budget = std::min(Money(), UpgradeSettings::GetData().powerUpgrade.cost * tuningWorth);
    const auto wanted = std::ranges::find_if(tunings->quests.Quests, [&](const auto& quest) {
        const bool open = !quest->IsQuestConnected() || tunings->CheckConnectedQuestStatus(*quest);
        return open && !quest->isQuestCompleted && !quest->rewarded && quest->questCost <= budget;
    });
    if (wanted == tunings->quests.Quests.end()) return false;
    const std::string button = fmt::format("Tuning{}/BuyTuning", (*wanted)->questID);
    if (!TapIfReady("TuningTab")) return false;

    driver.Wait(slideSeconds);
    for (int swipe = 0; swipe < mostSwipes && IsOn(UIScreenType::GAME) && !TapIfReady(button); ++swipe) {
        driver.Press(At(0.8f, 0.19f));
        driver.MoveTo(At(0.7f, 0.19f));
        driver.MoveTo(At(0.3f, 0.19f));
        driver.Wait(glanceSeconds);
        driver.Release();
    }
    return true;
}

void FairPlayer::Drift() {
    const auto interrupted = [] { return !IsOn(UIScreenType::GAME) || !IsDrifting(); };
    driver.Press(At(0.5f, 0.55f));
    // The rollers take a moment to notice.
    driver.Wait(runUpSeconds);
    std::ignore = driver.WaitUntil(interrupted, longestHoldSeconds);
    driver.Release();
    if (IsOn(UIScreenType::GAME)) driver.Wait(restSeconds);
}

}  // namespace tarnline::drive
