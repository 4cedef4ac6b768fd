#pragma once

#include <vector>

#include "game/Prelude.h"

namespace tarnline::highway {

class GameScenario;
class TrafficCarGraphic;

/// The traffic's blocks and cars.
class GameScenarioProperties : public UniqueAsset<GameScenarioProperties> {
public:
    static constexpr std::string_view resourcePath = "Properties/GameScenarioProperties";
    void Describe(Fields& fields) override;

    /// The first block with that id.
    Handle<GameScenario> GetGameScenarioById(int id) const;
    int GetRandomScenarioID() const;
    int GetEmptyScenarioID() const;
    /// Read by nothing.
    int GetRandomCarID() const;
    int GetCarLen() const { return static_cast<int>(trafficCars.size()); }
    int GetLongCarLen() const { return static_cast<int>(longTrafficCars.size()); }
    /// -1 when there are no long cars.
    int GetRandomLongCarID() const;
    /// An ordinary car of that id, else a long one.
    Handle<TrafficCarGraphic> GetPrefabById(int id) const;

    Handle<GameScenario> tutorialGameScenario;
    Handle<GameScenario> gameScenarioEnd;
    std::vector<Handle<GameScenario>> gameScenarios;
    std::vector<Handle<TrafficCarGraphic>> trafficCars;
    std::vector<Handle<TrafficCarGraphic>> longTrafficCars;
    std::vector<int> emptyScenariosID;
};

}  // namespace tarnline::highway
