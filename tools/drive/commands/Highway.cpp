#include <algorithm>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include "drive/Condition.h"
#include "drive/Vocabulary.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "game/core/util/GameUtil.h"
#include "game/highway/RaceEventManager.h"
#include "game/highway/car/Car.h"
#include "game/highway/contact/StaticObstacle.h"
#include "game/highway/flow/InGameDataController.h"
#include "game/highway/flow/RaceController.h"
#include "game/highway/hud/ComboGameUI.h"
#include "game/highway/input/InputController.h"
#include "game/highway/traffic/GameScenario.h"
#include "game/highway/traffic/GameScenarioController.h"
#include "game/highway/traffic/GameScenarioProperties.h"
#include "game/highway/traffic/RoadProps.h"
#include "game/highway/traffic/TrafficParts.h"

namespace tarnline::drive {
namespace {

using highway::Car;
using highway::RaceController;

constexpr double usualLimitSeconds = 30;

RaceController& Race() {
    if (!RaceController::instance) throw Failure("no highway race is running");
    return *RaceController::instance;
}

Car& PlayerCar() {
    if (!Race().playerCar) throw Failure("the highway race has no car of the player's");
    return *Race().playerCar;
}

highway::InGameDataController& RaceData() {
    if (!highway::InGameDataController::instance) throw Failure("the highway race keeps no record of its overtakes");
    return *highway::InGameDataController::instance;
}

const NamedValue highwayX("highway-x", [](Driver&) { return PlayerCar().transform->Position().x; });
const NamedValue highwayZ("highway-z", [](Driver&) { return PlayerCar().transform->Position().z; });
const NamedValue highwaySpeed("highway-speed", [](Driver&) { return PlayerCar().GetCurrentSpeed(); });
const NamedValue highwayGauge("highway-gauge", [](Driver&) { return PlayerCar().GetNosValue(); });
const NamedValue highwayBurning("highway-burning", [](Driver&) { return PlayerCar().nosActive; });
const NamedValue highwayPlace("highway-place", [](Driver&) { return Race().GetPlayerOrder(); });
const NamedValue highwayFinished("highway-finished", [](Driver&) { return Race().complete; });
const NamedValue highwayHealth("highway-health", [](Driver&) { return PlayerCar().Health(); });
const NamedValue highwayDestroyed("highway-destroyed", [](Driver&) { return PlayerCar().IsDeath(); });
const NamedValue highwayPaused("highway-paused", [](Driver&) { return Race().pause; });
const NamedValue highwayOvertakes("highway-overtakes", [](Driver&) { return RaceData().GetTotalOvertake(); });
const NamedValue highwayTubes("highway-tubes", [](Driver&) {
    return std::ranges::count_if(FindObjectsOfType<highway::NosTube>(),
                                 [](const auto& tube) { return tube->nosTubeActive; });
});
const NamedValue highwayCombo("highway-combo", [](Driver&) {
    const auto meter = FindObjectOfType<highway::ComboGameUI>();
    if (!meter) throw Failure("the highway race shows no combo meter");
    return meter->ComboCount();
});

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

/// Lays the race's traffic again from the line: the empty blocks that open every race, and then the blocks named, in
/// place of those that it would draw at random. Past them, the race draws its blocks as ever.
const Command highwayTraffic("highway-traffic", [](Words& words) -> Action {
    std::vector<std::string> names{words.Text("the name of a block of traffic, such as Convoy")};
    while (!words.AtEnd()) names.push_back(words.Text("the name of a block of traffic"));
    return [names](Driver& driver) {
        Race();
        const auto traffic = FindObjectOfType<highway::GameScenarioController>();
        if (!traffic) throw Failure("the highway race has no traffic");
        if (traffic->isTutorLevel) throw Failure("the tutorial's race has a road of its own");
        const auto properties = highway::GameScenarioProperties::Instance();
        std::vector<int> ids;
        for (const std::string& name : names) {
            const auto block = std::ranges::find_if(properties->gameScenarios,
                                                    [&](const auto& each) { return each->gameObject->name == name; });
            if (block == properties->gameScenarios.end())
                throw Failure(fmt::format("no block of traffic is called \"{}\"", name));
            ids.push_back((*block)->scenarioID);
        }

        traffic->EventManager_OpenGarageScreen();
        auto next = ids.begin();
        for (int turn = 0; next != ids.end(); ++turn) {
            const bool empty = highway::GameScenarioController::IsEmptyTurn(turn);
            const int id = empty ? properties->GetEmptyScenarioID() : *next++;
            traffic->PlaceScenario(id, traffic->scenarioStartPosZ + highway::GameScenario::length * turn);
        }
        driver.Step();
    };
});

// Where the steering finger heads the car. A car's z is its nose; its body runs 4.4 back from there.

/// Beside a traffic car by this much its side ray sees it, and the bodies stay apart.
constexpr float passingGap = 3.1f;
/// Closer than this across the road, two cars touch.
constexpr float touchingGap = 2.3f;
/// Off a car's middle by this much, a knock throws the two apart, so that the next is a contact of its own.
constexpr float rammingOffset = 1;

constexpr float carLength = 4.4f;
/// A concrete block across a lane, with the car's half-width: closer than this across the road, the car hits it.
constexpr float obstacleGap = 2.7f;
constexpr float obstacleLength = 2.4f;
/// Traffic further ahead than this is not yet worth steering for.
constexpr float lookAhead = 150;
/// A side to pass on must be free of other cars this far past the one passed.
constexpr float clearAhead = 10;
/// Cars this close along the road are in the way of any move across it.
constexpr float nearReach = 12;

enum class Aim { IntoTraffic, PastTraffic, Tube, At };

struct Steering {
    Aim aim = Aim::At;
    float x = 0;
};

/// The other cars on the road: the traffic, and the rivals where a race has them.
std::vector<Handle<Car>> OtherCars() {
    std::vector<Handle<Car>> cars = FindObjectsOfType<Car>();
    std::erase_if(cars, [](const Handle<Car>& car) { return car->IsPlayer() || car->IsDeath(); });
    return cars;
}

/// The other cars whose noses are ahead of `fromZ`, nearest first.
std::vector<Vec3> CarsAhead(float fromZ) {
    std::vector<Vec3> ahead;
    for (const auto& car : OtherCars()) {
        const Vec3 at = car->transform->Position();
        if (at.z > fromZ && at.z <= fromZ + lookAhead) ahead.push_back(at);
    }
    std::ranges::sort(ahead, {}, &Vec3::z);
    return ahead;
}

/// Whether the car at `self` can move across to `toX` and drive on there to `toZ`: no car near it stands in the way
/// across, and none ahead sits on the new line.
bool WayIsClear(Vec3 self, float toX, float toZ) {
    const float low = std::min(self.x, toX);
    const float high = std::max(self.x, toX);
    // Something `length` long whose far end is at `front`, `gap` wide together with the car, is in the way.
    const auto inTheWay = [&](Vec3 at, float front, float length, float gap) {
        const bool near = front > self.z - carLength - 1 && front - length < self.z + nearReach;
        if (near) return at.x > low - gap && at.x < high + gap;
        return front > self.z && front - length < toZ && std::abs(at.x - toX) < gap;
    };
    const bool car = std::ranges::any_of(OtherCars(), [&](const auto& other) {
        const Vec3 at = other->transform->Position();
        return inTheWay(at, at.z, carLength, touchingGap);
    });
    const bool obstacle = std::ranges::any_of(FindObjectsOfType<highway::StaticObstacle>(), [&](const auto& block) {
        const Vec3 at = block->transform->Position();
        return inTheWay(at, at.z + obstacleLength / 2, obstacleLength, obstacleGap);
    });
    return !car && !obstacle;
}

float AimX(const Steering& steering, Vec3 self) {
    switch (steering.aim) {
        case Aim::At: return steering.x;
        case Aim::IntoTraffic: {
            const std::vector<Vec3> ahead = CarsAhead(self.z);
            if (ahead.empty()) return self.x;
            const Vec3 car = ahead.front();
            return car.x + (self.x < car.x ? -rammingOffset : rammingOffset);
        }
        case Aim::PastTraffic: {
            // Keep beside a car until its nose has left the side ray, which looks out from just ahead of ours. A car
            // that cannot be passed on either side, as in a pair abreast, is passed by the one beside it.
            const auto input = PlayerCar().inputController;
            for (const Vec3& car : CarsAhead(self.z + 0.3f)) {
                float sides[] = {car.x - passingGap, car.x + passingGap};
                if (std::abs(sides[1] - self.x) < std::abs(sides[0] - self.x)) std::swap(sides[0], sides[1]);
                for (const float side : sides) {
                    const bool fits = !input || (side >= input->xMoveMin && side <= input->xMoveMax);
                    if (fits && WayIsClear(self, side, car.z + clearAhead)) return side;
                }
            }
            // With no clear way, as when a car is still beside ours, the car holds its line.
            return self.x;
        }
        case Aim::Tube: {
            std::optional<Vec3> next;
            for (const auto& tube : FindObjectsOfType<highway::NosTube>()) {
                const Vec3 at = tube->transform->Position();
                if (tube->nosTubeActive || at.z <= self.z || at.z > self.z + lookAhead) continue;
                if (!next || at.z < next->z) next = at;
            }
            return next ? next->x : self.x;
        }
    }
    return self.x;
}

/// A finger low on the screen that slides so that the car's steering target is where the aim says. When the slide
/// would leave the screen it lifts and comes down again in the middle, never so soon that two presses make a double
/// tap.
class SteeringFinger {
public:
    explicit SteeringFinger(Driver& driver) : driver(driver) {}
    ~SteeringFinger() {
        if (down) Input::Release();
    }

    void Frame(float aimX) {
        Car& car = PlayerCar();
        const auto input = car.inputController;
        if (!input) throw Failure("the player's highway car takes no input");
        const Vec2 screen = Vec2(Screen::Size());
        const float y = screen.y * fingerHeight;
        if (!down) {
            if (driver.SecondsPlayed() - pressedAt < pressGap) return driver.Step();
            pressedAt = driver.SecondsPlayed();
            down = true;
            return driver.Press({screen.x * 0.5f, y});
        }
        const float target = GameUtil::Normalize(aimX, input->xMoveMin, input->xMoveMax, -1, 1);
        const float slide = input->minS + (target + 1) * 0.5f * (input->maxS - input->minS);
        const float x = input->firstPosition.x + slide;
        if (x < screen.x * margin || x > screen.x * (1 - margin)) {
            down = false;
            return driver.Release();
        }
        driver.MoveTo({x, y});
    }

    void Lift() {
        if (down) driver.Release();
        down = false;
    }

private:
    static constexpr float fingerHeight = 0.3f;
    static constexpr float margin = 0.04f;
    /// Longer than the double tap's window.
    static constexpr double pressGap = 0.45;

    Driver& driver;
    bool down = false;
    double pressedAt = -pressGap;
};

std::optional<Aim> ParseAim(const std::string& word) {
    if (word == "into-traffic") return Aim::IntoTraffic;
    if (word == "past-traffic") return Aim::PastTraffic;
    if (word == "to-tube") return Aim::Tube;
    if (word == "at") return Aim::At;
    return std::nullopt;
}

/// Steers by a finger held on the screen until a condition holds: `at X` to a place across the road, `into-traffic`
/// at the next car, `past-traffic` close beside each, `to-tube` over the next nitro tube.
const Command highwaySteer("highway-steer", [](Words& words) -> Action {
    Steering steering{words.As("into-traffic, past-traffic, to-tube or at X", ParseAim)};
    if (steering.aim == Aim::At) steering.x = static_cast<float>(words.Number("an x across the road"));
    words.Require("until");
    const Condition condition(words);
    const double limit = words.Take("within") ? words.Duration() : usualLimitSeconds;
    return [=](Driver& driver) {
        driver.Start();
        SteeringFinger finger(driver);
        const double end = driver.SecondsPlayed() + limit;
        while (!condition.Holds(driver)) {
            if (driver.SecondsPlayed() >= end)
                throw Failure(fmt::format("after {} s, {}", limit, condition.Explain(driver)));
            finger.Frame(AimX(steering, PlayerCar().transform->Position()));
        }
        finger.Lift();
    };
});

}  // namespace
}  // namespace tarnline::drive
