/*
 * Rates the next race by setting the player's power against the opponent's difficulty level, and
 * shows rating and distance on the badge. An event asks for the calculation, which keeps its
 * result for the opponent's speed offset in the race. The distance text can also be redrawn alone,
 * when the scene or the speed unit changes. Tutorial states alter the words on the badge but not
 * the rating that is kept.
 */
#include "game/race/opponent/RaceDifficultyController.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "game/core/events/EventManager.h"
#include "game/core/storage/StoredInt.h"
#include "game/core/util/Logger.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/economy/tunings/QuestFactors.h"
#include "game/economy/tunings/QuestSettings.h"
#include "game/economy/upgrades/UpgradeSettings.h"
#include "game/highway/TutorialKeys.h"
#include "game/race/flow/DragLevelManager.h"
#include "game/race/opponent/AICarSettings.h"
#include "game/screens/dragtutorial/DragNewTutorialManager.h"
#include "game/screens/guide/JessicaTutorialManager.h"
#include "game/screens/widgets/NotifierIdleAnimation.h"
#include "game/screens/widgets/UIShineAnimator.h"

namespace tarnline {
namespace {

/// The highway's swipe lesson: one key, read by both.
constexpr StoredInt racingTutorialDone{highway::swipeTutorialKey};
/// The lead in power levels from which a race is easy.
constexpr int easyLead = 5;

// One race distance in world units, with the text for each unit setting.
struct DistanceLabel {
    float distance;
    std::string_view metric;
    std::string_view miles;
};

// The metric texts follow from 1.8 world units to the metre: 720 / 1.8 = 400. The miles texts are
// round fractions close to them.
constexpr DistanceLabel distanceLabels[] = {
    {540, "300 Meters", "1/6 Mile"},
    {720, "400 Meters", "1/4 Mile"},
    {1080, "600 Meters", "1/3 Mile"},
    {1440, "800 Meters", "1/2 Mile"},
};

/// Empty while the game starts, when the settings are already being published.
Handle<LeagueSettings> CurrentLeague() {
    return LeagueManager::instance ? LeagueManager::instance->currentLeague : nullptr;
}

}  // namespace

CONTENT_TYPE(RaceDifficultyController);

// Against a strength of 20, a power of 19 is impossible, 20 to 24 is challenging, and 25 or more
// is easy.
RaceDifficulty RateRace(int playerPower, int opponentStrength) {
    if (playerPower >= opponentStrength + easyLead) return RaceDifficulty::EASY;
    return playerPower < opponentStrength ? RaceDifficulty::IMPOSSIBLE : RaceDifficulty::CHALLENGING;
}

void RaceDifficultyController::Describe(Fields& fields) {
    fields("raceDifficultyText", raceDifficultyText)("raceDistanceText", raceDistanceText);
    fields("raceShineAnimation", raceShineAnimation)("notifierAnimation", notifierAnimation)("racingAB", racingAB);
    fields.Action("ButtonShown", this, &RaceDifficultyController::ButtonShown);
}

void RaceDifficultyController::Awake() {
    // The first one to wake stays the instance, and later ones do not replace it.
    if (!instance) instance = this;
}

void RaceDifficultyController::OnEnable() {
    Listen(EventManager::OnCalculateRaceDiffuculty, [this] {
        // Switched off before the calculation, so that the text set by this very call already
        // follows the drag tutorial instead of the highway's.
        racingAB = false;
        CalculateDifficulty();
    });
    Listen(EventManager::OnChangeScene, [this](Scenes scene) {
        if (scene == Scenes::DRIFT) SetDistanceText();
    });
    Listen(EventManager::OnSpeedUnitSettingsChanged, [this](bool status) {
        useMph = status;
        SetDistanceText();
    });
}

bool RaceDifficultyController::RacingTutorialComplete() {
    return racingTutorialDone.Get() != 0;
}

void RaceDifficultyController::SetRacingTutorialComplete(bool complete) {
    // The flag is stored as 1 or 0, and any value but 0 reads as complete.
    racingTutorialDone.Set(complete);
}

int RaceDifficultyController::GetCarDifficulty() {
    return DragLevelManager::LeagueRaceFunnel()->GetRaceDifficulty(DragLevelManager::LevelID());
}

void RaceDifficultyController::CalculateDifficulty() {
    const auto league = CurrentLeague();
    // Without a league the last rating and both texts stay as they are.
    if (!league) return;
    const int car = GetCarDifficulty();
    const auto tunings = league->QuestSettings();
    // Upgrades and tunings add up to one power: level 12 with tunings worth 3 rates as 15. A
    // league without tunings adds 0.
    const int power = league->LeagueUpgradeSettings()->GetPowerUpgradeLevel() +
                      (tunings ? SaturatingCast(tunings->factors->Power()) : 0);
    raceDifficulty = RateRace(power, car);

    const std::string_view name = EnumName(raceDifficulty);
    // Until the tutorial in question is done, a fixed word stands in for the rating's name.
    // raceDifficulty keeps the calculated value, and the animations below go by that, not by the
    // word.
    if (racingAB) {
        raceDifficultyText->SetText(RacingTutorialComplete() ? name : "TUTORIAL");
    } else {
        raceDifficultyText->SetText(DragNewTutorialManager::GetTutorialStatus() ? name : "EASY");
    }

    // The button draws attention to itself only when the race can be won by the rating, so both
    // animations stop together for an impossible one.
    if (raceDifficulty == RaceDifficulty::IMPOSSIBLE) {
        raceShineAnimation->StopShineAnimation();
        notifierAnimation->StopAnimation();
    } else {
        raceShineAnimation->StartShineAnimation();
        notifierAnimation->StartAnimation();
    }
    Logger::Log(fmt::format("Race Difficulty : {} > Power:{} AICarPower:{}", name, power, car));
    // A move to another league changes the next race too.
    SetDistanceText();
}

void RaceDifficultyController::SetDistanceText() {
    if (!CurrentLeague()) return;
    const float distance = DragLevelManager::LeagueRaceFunnel()->GetLevelDistance(DragLevelManager::LevelID());
    for (const DistanceLabel& label : distanceLabels) {
        // The comparison is exact, so a distance in the settings has to equal one in the table.
        // With no match the text stays as it was.
        if (label.distance == distance) raceDistanceText->SetText(useMph ? label.miles : label.metric);
    }
}

void RaceDifficultyController::ButtonShown() {
    JessicaTutorialManager::OnRaceButtonReady();
}

}  // namespace tarnline
