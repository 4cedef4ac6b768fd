// The drag race.

#include "drive/Condition.h"
#include "drive/RaceDriver.h"
#include "game/race/car/PlayerCarMovement.h"
#include "game/race/flow/DragCompletedCollider.h"
#include "game/race/flow/DragLevelManager.h"
#include "game/race/opponent/AICarMovement.h"
#include "game/race/opponent/RaceDifficultyController.h"

namespace tarnline::drive {
namespace {

// Maps the command's word to a skill by exact, case-sensitive match. Anything else gives no value,
// which the parser passed to `As` uses to refuse a word.
std::optional<Skill> ParseSkill(const std::string& word) {
    if (word == "green") return Skill::Green;
    if (word == "near") return Skill::Near;
    if (word == "grey") return Skill::Grey;
    if (word == "human") return Skill::Human;
    return std::nullopt;
}

const Command race("drive", [](Words& words) -> Action {
    // The words are read once, in the order skill, nitro, ending, and the drive itself happens
    // later in the returned action. Reordering these reads would change what a script has to say.
    RaceStyle style{words.As("green, near, grey or human", ParseSkill)};
    style.nitro = words.Take("with");
    // Once `with` has been taken, `nitro` is the one word that may follow it.
    if (style.nitro) words.Require("nitro");
    // With no `until` the race is driven to its end. The style is captured by value because this
    // parser has returned by the time the action runs.
    if (!words.Take("until")) return [style](Driver& driver) { RaceDriver(driver, style).Finish(); };

    // The condition takes its words here, while the command is parsed, but is tested against the
    // driver during the drive.
    return [style, condition = Condition(words)](Driver& driver) {
        RaceDriver(driver, style).DriveUntil([&] { return condition.Holds(driver); });
    };
});

/// 0 or false while there is no such car.
template <class Car, class Read>
Reading Of(Read read) {
    // The car is looked up at each reading, not when the value is named, so a reading made before
    // the race loads still works once the cars appear.
    return [read](Driver&) -> Value {
        const auto car = FindObjectOfType<Car>();
        // The fallback is value-initialised in the reader's own result type, so a missing car
        // gives false for `burning` and a float zero for `speed`.
        return car ? read(*car) : decltype(read(*car))();
    };
}

float XOf(const Component& car) {
    return car.transform->Position().x;
}

/// 0 until the car has crossed the line.
double TimeOf(DragCarMovement& car) {
    // A car counts as finished once the collider lists it in `dragCars`; until then its running
    // `raceTime` is held back and 0 is returned.
    const auto finish = FindObjectOfType<DragCompletedCollider>();
    return finish && std::ranges::count(finish->dragCars, Handle(&car)) > 0 ? car.raceTime : 0;
}

// `currentGear` counts from zero, so a stored 0 reads as gear 1.
const NamedValue gear("gear", Of<PlayerCarMovement>([](const DragCarMovement& car) { return car.currentGear + 1; }));
const NamedValue speed("speed", Of<PlayerCarMovement>([](const DragCarMovement& car) { return car.speed; }));
const NamedValue rpm("rpm", Of<PlayerCarMovement>([](const DragCarMovement& car) { return car.engineRPM; }));
const NamedValue burning("burning", Of<PlayerCarMovement>([](const DragCarMovement& car) { return car.nitroActive; }));
const NamedValue distance("distance", Of<PlayerCarMovement>(XOf));
// Positive while the player is ahead along x: a player at 120 and an opponent at 100 give 20.
// Being read through the opponent, it is 0 while there is none.
const NamedValue lead("lead", Of<AICarMovement>([](const DragCarMovement& opponent) {
                          return XOf(*FindObjectOfType<PlayerCarMovement>()) - XOf(opponent);
                      }));
/// Degrees between the motorcycle's frame, which lifts about the rear axle, and the road; 0 for a car.
const NamedValue wheelie("wheelie", Of<PlayerCarMovement>([](const DragCarMovement& car) {
                             // A model without this child has no frame to measure, which is how a
                             // car comes to read 0.
                             const auto frame = car.transform->Find("Skeleton/Frame");
                             return frame ? engine::AngleBetween(frame->Forward(), car.transform->Forward()) : 0.0f;
                         }));
const NamedValue raceTime("race-time", Of<PlayerCarMovement>(TimeOf));
const NamedValue opponentTime("opponent-time", Of<AICarMovement>(TimeOf));

const NamedValue raceLevel("race-level", [](Driver&) { return DragLevelManager::LevelID(); });
const NamedValue difficulty("difficulty",
                            [](Driver&) { return EnumName(RaceDifficultyController::instance->GetRaceDifficulty()); });

}  // namespace
}  // namespace tarnline::drive
