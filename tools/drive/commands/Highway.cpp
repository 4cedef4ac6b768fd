#include "drive/Vocabulary.h"
#include "game/highway/RaceEventManager.h"
#include "game/highway/car/Car.h"
#include "game/highway/flow/RaceController.h"

namespace tarnline::drive {
namespace {

using highway::Car;
using highway::RaceController;

RaceController& Race() {
    if (!RaceController::instance) throw Failure("no highway race is running");
    return *RaceController::instance;
}

Car& PlayerCar() {
    if (!Race().playerCar) throw Failure("the highway race has no car of the player's");
    return *Race().playerCar;
}

const NamedValue highwayX("highway-x", [](Driver&) { return PlayerCar().transform->Position().x; });
const NamedValue highwayZ("highway-z", [](Driver&) { return PlayerCar().transform->Position().z; });
const NamedValue highwaySpeed("highway-speed", [](Driver&) { return PlayerCar().GetCurrentSpeed(); });
const NamedValue highwayGauge("highway-gauge", [](Driver&) { return PlayerCar().GetNosValue(); });
const NamedValue highwayBurning("highway-burning", [](Driver&) { return PlayerCar().nosActive; });
const NamedValue highwayPlace("highway-place", [](Driver&) { return Race().GetPlayerOrder(); });
const NamedValue highwayFinished("highway-finished", [](Driver&) { return Race().complete; });

/// Lays the road again from the line in that look, as a league of that look would have it.
const Command highwayLook("highway-look", [](Words& words) -> Action {
    const std::string name = words.OneOf({"DESERT", "HIGHWAY", "CITY", "CITYBRIDGE"});
    const EnvironmentType look = name == "DESERT"    ? EnvironmentType::DESERT
                                 : name == "HIGHWAY" ? EnvironmentType::HIGHWAY
                                 : name == "CITY"    ? EnvironmentType::CITY
                                                     : EnvironmentType::CITYBRIDGE;
    return [look](Driver& driver) {
        RaceController& race = Race();
        race.environment = look;
        const bool highway = look == EnvironmentType::HIGHWAY;
        if (race.highwayEnvStartScene) race.highwayEnvStartScene->SetActive(highway);
        if (race.desertEnvStartScene) race.desertEnvStartScene->SetActive(!highway);
        highway::RaceEventManager::StartRoad();
        driver.Step();
    };
});

}  // namespace
}  // namespace tarnline::drive
