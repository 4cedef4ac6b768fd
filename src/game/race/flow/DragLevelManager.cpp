/*
 * Sets up one race of the current league and takes it up to the countdown. Awake builds the
 * opponent for the league's current level and holds it still; Start reports the race, moves the
 * finish line and launches a coroutine. That coroutine waits for the drag screen, calls the cars
 * to the pole position, and starts the countdown once OnReadyForRace has come for both the player
 * and the opponent. The static level and colour accessors keep nothing here and pass straight
 * through to the league and to AICarSettings.
 */
#include "game/race/flow/DragLevelManager.h"

#include "engine/physics/Rigidbody.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/UIEventManager.h"
#include "game/core/util/CoroutineUtil.h"
#include "game/core/util/Logger.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/garage/customization/CustomizationManager.h"
#include "game/race/hud/UIDragCounter.h"
#include "game/race/opponent/AICarConfigurator.h"
#include "game/race/opponent/AICarController.h"
#include "game/race/opponent/AICarMovement.h"
#include "game/race/opponent/AICarSettings.h"
#include "game/screens/dragtutorial/DragNewTutorialManager.h"
#include "game/screens/prompts/NotificationScreen.h"
#include "game/services/analytics/AnalyticsDataContainer.h"
#include "game/services/analytics/AnalyticsManager.h"

namespace tarnline {
namespace {

constexpr float sceneSettleSeconds = 0.25f;
constexpr float callDelaySeconds = 0.66f;
constexpr int firstLoopLevel = 5;
// The tutorial of the player's own group, as the garage asks: the manual one's key is never written in the automatic
// group, where it would report every race as a tutorial.
void ReportLevel() {
    // Until the tutorial is completed, the level is reported as -1, whatever LevelID says.
    const int level = DragNewTutorialManager::IsTutorialCompleted() != 0 ? DragLevelManager::LevelID() : -1;
    AnalyticsDataContainer::ValueChanged(DataTypes::LevelID, std::to_string(level));
}

/// Past the league's list, the same car comes back until it is beaten.
std::string LookPastTheList() {
    const auto builder = AICarBuilder::Instance();
    // Only a stored path that the builder has no car for is replaced. The random pick is stored
    // before it is returned, so the next race reads the same one back.
    if (!builder->HasCar(AICarSettings::currentAIPath())) AICarSettings::SetCurrentAIPath(builder->GetRandomCarPath());
    return AICarSettings::currentAIPath();
}

}  // namespace

CONTENT_TYPE(DragLevelManager);

void DragLevelManager::Describe(Fields& fields) {
    fields("aiStartTransform", aiStartTransform)("playerStartTransform", playerStartTransform);
    fields("levelEndLine", levelEndLine);
}

int DragLevelManager::LevelID() {
    return LeagueManager::instance->currentLeague->LeagueProgressLevel();
}

void DragLevelManager::SetLevelID(int level) {
    LeagueManager::instance->currentLeague->SetLeagueProgressLevel(level);
}

Handle<AICarSettings> DragLevelManager::LeagueRaceFunnel() {
    return LeagueManager::instance->currentLeague->RaceFunnel();
}

int DragLevelManager::GetColorID() {
    return AICarSettings::colorID();
}

void DragLevelManager::SetColorID(int i) {
    AICarSettings::SetColorID(i);
}

void DragLevelManager::RaceWin() {
    // Nothing here raises the level itself. Both calls read LevelID afresh, so a change to it
    // between them would hand the second one another level.
    LeagueRaceFunnel()->RaceWin(LevelID());
    CustomizationManager::Instance->RaceCompletedAction(LevelID());
}

// A second manager would build a second opponent on the same line, so it leaves before it does anything.
void DragLevelManager::Awake() {
    if (Instance) return Destroy(gameObject);
    Instance = this;
    ReportLevel();
    currentAI = Resources::LoadPrefab("AICarBase")->GetComponent<AICarController>();
    CreateOpponent();
}

void DragLevelManager::OnEnable() {
    // The argument tells whose car is ready. The two reports may come in either order, and the
    // flags are not cleared again, so one manager serves one race.
    Listen(EventManager::OnReadyForRace, [this](bool isPlayer) { (isPlayer ? playerReady : aiReady) = true; });
}

void DragLevelManager::CreateOpponent() {
    const auto opponent =
        Instantiate(Resources::LoadPrefab("AICarBase"), aiStartTransform->Position(), aiStartTransform->Rotation());
    const auto funnel = LeagueRaceFunnel();
    // Past the list only the path is replaced. The gear count, top speed and torque below still
    // come from what GetCar returned for this level.
    const AICar record = funnel->GetCar(LevelID());
    opponent->GetComponent<AICarConfigurator>()->Init(funnel->IsLevelExist(LevelID()) ? record.path
                                                                                      : LookPastTheList());

    if (const auto controller = opponent->GetComponent<AICarController>()) {
        controller->InitAIGearBox(record.gearCount, record.maxSpeed, record.engineTorque);
        // The controller gets its gearbox now but stays off, and the kinematic body does not
        // answer to forces, so the opponent does not drive away before the start.
        controller->SetEnabled(false);
    }
    opponent->GetComponent<AICarMovement>()->SetEnabled(true);
    opponent->GetComponent<Rigidbody>()->isKinematic = true;
}

void DragLevelManager::Start() {
    ReportStart();
    PlaceFinishLine();
    StartCoroutine(StartRoutine());
    ReportLevel();
}

void DragLevelManager::ReportStart() {
    const LeagueSettings& league = *LeagueManager::instance->currentLeague;
    canSend = league.GetLeagueStatus();
    if (canSend) {
        // Without the tutorial status the race is number 0. After that it is one more than the
        // ranked count: a count of 0 gives race 1, which also opens the notification panel, and a
        // count of 4 gives race 5.
        const int race =
            DragNewTutorialManager::GetTutorialStatus() ? LeagueManager::RankedLevelProgressCount() + 1 : 0;
        AnalyticsManager::Instance->StartLevel(race);
        if (race == 1) NotificationScreen::instance->ActivatePanel();
    } else if (league.League == Leagues::Bronze) {
        // Loop levels are counted from 0, so level 5 is reported as 0 and level 7 as 2. A league
        // with its status off reports nothing unless it is Bronze.
        AnalyticsManager::Instance->LoopLevelStarted(LevelID() - firstLoopLevel);
    }
}

void DragLevelManager::PlaceFinishLine() {
    const float distance = LeagueRaceFunnel()->GetLevelDistance(LevelID());
    Logger::Error("Level Distance : " + GeneralText(distance));

    Vec3 finish = levelEndLine->Position();
    // The track runs along x, so y and z stay as the scene has them. With the opponent at x = -10
    // and a distance of 400, the line stands at 390, and it is this coordinate that
    // SetLevelDistance receives.
    finish.x = aiStartTransform->Position().x + distance;
    levelEndLine->SetPosition(finish);
    EventManager::instance->SetLevelDistance(finish.x);
}

Routine DragLevelManager::StartRoutine() {
    co_await WaitForRealTime(sceneSettleSeconds);
    // The cars are not called while another screen is still up.
    co_await WaitUntil([] { return UIEventManager::instance->GetCurrentScreen() == UIScreenType::DRAG; });
    co_await Seconds(callDelaySeconds);
    EventManager::instance->CallPolePosition();

    co_await WaitUntil([this] { return playerReady && aiReady; });
    UIDragCounter::instance->StartTimer();
    EventManager::instance->DragPreStart(0);
    // Activated last, when PlaceFinishLine has long since moved it to this level's distance.
    levelEndLine->gameObject->SetActive(true);
}

}  // namespace tarnline
