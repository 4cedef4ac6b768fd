#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/assets/Files.h"
#include "engine/assets/Resources.h"
#include "game/highway/RaceEventManager.h"
#include "support/EngineTest.h"

namespace tarnline::highway {

/// A race of the mode on a grid of the test's own: speeds are in world units a second (a speed constant of 1.2 over a
/// step of 0.02 a frame), the finish is 1500 ahead, and the cars wear "test/model", a plain box.
class HighwayTest : public engine::EngineTest {
protected:
    /// `moreProperties` are further lines of the race's tuning.
    explicit HighwayTest(std::string_view moreProperties = "") : EngineTest(engine::Files::BesideProgram()) {
        Mount("content/resources/Properties/RaceProperties.yaml",
              std::string(properties) + std::string(moreProperties));
        Mount("content/prefabs/test/model.yaml", R"(
name: Model
children: [{name: Body, components: {BoxCollider: {size: 1}}}]
)");
    }

    /// The race's systems, with the spots for one, two and three rivals and the tutorial's, and its finish at `finish`.
    static std::string RaceSystems(std::string_view spots, std::string_view tutorialSpot, std::string_view finish) {
        return fmt::format(R"(
- name: Systems
  components:
    UIEventManager: {{firstScreen: GAME}}
    RaceEventManager:
    InGameDataController:
    RaceController: {{trafficLines: [./Lane], finishLineObject: /Finish}}
    RaceCarFactory: {{spots: [{}], tutorialSpot: {}}}
  children: [{{name: Lane}}]
- {{name: Finish, position: [{}]}}
)",
                           spots, tutorialSpot, finish);
    }

    /// The race's systems, its finish, and one grid for every count of rivals, whose player's spot is at `x`; then
    /// `more` objects.
    static std::string OneGridScene(float x, std::string_view more = "") {
        return RaceSystems("//Grid, //Grid, //Grid", "//Grid", "0, 0, 1500") + fmt::format(R"(- name: Grid
  components: {{CarSpot: {{playerStart: ./S, playerEnd: ./E}}}}
  children: [{{name: S, position: [{0}, 0, -12]}}, {{name: E, position: [{0}, 0, 0]}}]
{1})",
                                                                                           x, more);
    }

    /// Opens `scene` and builds the player's car of "test/model" on its grid.
    void OpenRace(const std::string& scene) {
        OpenScene(scene);
        Step();
        RaceEventManager::StartRacingScene(Resources::LoadPrefab("test/model"));
    }

    /// After the roll-in, the race starts; `afterStart` seconds later the inputs are on, from 0.6.
    void Race(double afterStart = 0.7) {
        StepSeconds(3);
        RaceEventManager::StartGame();
        StepSeconds(afterStart);
    }

private:
    static constexpr std::string_view properties = R"(
type: RaceProperties
speedConstant: 1.2
carTemplateObject: {prefab: highway/car}
raceLength: 1500
nosTime: 4
upgradeCurve: [[0, 0], [1, 1]]
Speed: 150
MaxSpeed: 150
Acc: 60
MaxAcc: 60
playerCurve: [[0, 1], [1, 1]]
addSpeed: 40
)";
};

}  // namespace tarnline::highway
