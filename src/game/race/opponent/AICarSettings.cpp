/*
 * Answers which opponent, distance, power level and difficulty belong to a race level. Levels
 * within `cars` are read straight from the list; later ones start from the last listed car and
 * gain strength with each race. The look, colour and distance in use are stored in Prefs under the
 * current league's ID, and RaceWin clears the first two so that the next race can choose anew.
 */
#include "game/race/opponent/AICarSettings.h"

#include "engine/storage/Prefs.h"
#include "game/core/events/EventManager.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/race/car/GearProperties.h"
#include "game/race/car/GearSystem.h"
#include "game/race/opponent/AICarController.h"
#include "game/screens/dragtutorial/DragNewTutorialManager.h"
#include "game/services/config/GeneralSettings.h"

namespace tarnline {
namespace {

/// In strength, speed and torque alike, for each race past the end of the list.
constexpr int gainPerRace = 5;
// Caps the difficulty past the list, and also the number of races that GainPastTheEnd counts.
constexpr int highestDifficulty = 500;
// Holds only for cars made past the list. Listed cars keep the speed and torque that they were
// given.
constexpr Vec2 speedRange{150, 400};
constexpr Vec2 torqueRange{150, 500};

constexpr std::string_view pathWord = "CurrentAIID";
constexpr std::string_view distanceWord = "levelDistanceID";
constexpr std::string_view colorWord = "colorID";

// League 3 stores its look under "3CurrentAIID", so leagues do not overwrite each other's choices.
std::string KeyOf(std::string_view word) {
    return std::to_string(LeagueManager::CurrentLeagueID()).append(word);
}

}  // namespace

CONTENT_TYPE(AICarSettings);

void AICar::Describe(Fields& fields) {
    fields("path", path)("levelDistance", levelDistance)("difficultyLevel", difficultyLevel);
    fields("powerUpgrade", powerUpgrade)("gear", gear)("carController", carController);
    fields("gearCount", gearCount)("maxSpeed", maxSpeed)("engineTorque", engineTorque);
}

void AICarSettings::Describe(Fields& fields) {
    fields("cars", cars)("levelDistances", levelDistances)("tutorialCar", tutorialCar);
    // Listed needs a car to fall back on, and RaceWin divides by the number of distances, so
    // neither list may be empty.
    fields.Check(!cars.empty() && !levelDistances.empty(), "needs at least one car and one distance");
    fields.Check(tutorialCar.gear && std::ranges::all_of(cars, [](const AICar& car) { return bool(car.gear); }),
                 "every car needs a gear box");
}

// With 10 cars, level 12 answers the car at index 9 and level -1 the one at index 0.
const AICar& AICarSettings::Listed(int levelID) const {
    return cars[static_cast<size_t>(std::clamp(levelID, 0, static_cast<int>(cars.size()) - 1))];
}

// With 10 cars, level 9 gains 0, level 10 gains 5 and level 12 gains 15. The count of races is
// clamped before it is multiplied, so the gain stops at 2500 and cannot overflow.
int AICarSettings::GainPastTheEnd(int levelID) const {
    return gainPerRace * std::clamp(levelID - static_cast<int>(cars.size()) + 1, 0, highestDifficulty);
}

AICar AICarSettings::GetCar(int i) const {
    if (!DragNewTutorialManager::GetTutorialStatus()) return tutorialCar;
    const AICar& listed = Listed(i);
    EventManager::instance->SetLevelDistance(listed.levelDistance);
    if (IsLevelExist(i)) return listed;

    const auto gain = static_cast<float>(GainPastTheEnd(i));
    // The gear handle stays empty here. AICarMovement takes the player's gear box for these levels
    // instead.
    AICar car;
    car.levelDistance = listed.levelDistance;
    car.difficultyLevel = GetRaceDifficulty(i);
    // A last car with speed 390 and a gain of 15 is held at 400.
    car.maxSpeed = std::clamp(listed.maxSpeed + gain, speedRange.x, speedRange.y);
    car.engineTorque = std::clamp(listed.engineTorque + gain, torqueRange.x, torqueRange.y);
    return car;
}

float AICarSettings::GetLevelDistance(int levelID) const {
    return IsLevelExist(levelID) ? Listed(levelID).levelDistance
                                 : levelDistances[static_cast<size_t>(levelDistanceID())];
}

// A listed powerUpgrade of 8 becomes 6 against a player who shifts by hand, and stays 8 in auto
// mode or in the tutorial. Levels past the list get the last car's value, without any gain.
int AICarSettings::GetPowerUpgrade(int levelID) const {
    const bool tutorial = IsLevelExist(levelID) && !DragNewTutorialManager::GetTutorialStatus();
    return Listed(levelID).powerUpgrade - (tutorial || autoMode() ? 0 : manualHandicap);
}

int AICarSettings::GetRaceDifficulty(int levelID) const {
    const int listed = Listed(levelID).difficultyLevel;
    // With 10 cars and 120 on the last, level 12 rates 135.
    return IsLevelExist(levelID) ? listed : std::clamp(listed + GainPastTheEnd(levelID), 0, highestDifficulty);
}

void AICarSettings::RaceWin(int i) const {
    SetCurrentAIPath(noPath);
    SetColorID(-1);
    // The turn moves on only for races past the list, and wraps: with four distances, index 3 is
    // followed by 0.
    if (!IsLevelExist(i)) SetLevelDistanceID((levelDistanceID() + 1) % static_cast<int>(levelDistances.size()));
}

std::string AICarSettings::currentAIPath() {
    return std::string(Prefs::GetString(KeyOf(pathWord), noPath));
}

void AICarSettings::SetCurrentAIPath(std::string_view path) {
    Prefs::SetString(KeyOf(pathWord), std::string(path));
}

int AICarSettings::colorID() {
    // The default equals what RaceWin writes, so a league without a stored colour reads like one
    // that was just won.
    return Prefs::GetInt(KeyOf(colorWord), -1);
}

void AICarSettings::SetColorID(int id) {
    Prefs::SetInt(KeyOf(colorWord), id);
}

// A league's two variants share the key, and their lists may differ in length.
int AICarSettings::levelDistanceID() const {
    const int id = Prefs::GetInt(KeyOf(distanceWord), 0);
    // An index of 4, stored with a list of five, reads as 0 with a list of three.
    return id >= 0 && id < std::ssize(levelDistances) ? id : 0;
}

void AICarSettings::SetLevelDistanceID(int id) {
    Prefs::SetInt(KeyOf(distanceWord), id);
}

bool AICarSettings::autoMode() {
    return GeneralSettings::Instance()->autoMode();
}

}  // namespace tarnline
