/*
 * Holds the templates of blocks and cars, checks that their ids fit together, and answers lookups
 * by id and random draws. The pools fetch templates by id, while the controller and the blocks
 * draw ids here and pass them to the pools. A draw that finds nothing gives -1 and a failed lookup
 * gives an empty handle, so callers must test for both.
 */
#include "game/highway/traffic/GameScenarioProperties.h"

#include <algorithm>
#include <set>

#include "game/highway/traffic/GameScenario.h"

namespace tarnline::highway {

CONTENT_TYPE(GameScenarioProperties);

void GameScenarioProperties::Describe(Fields& fields) {
    fields("tutorialGameScenario", tutorialGameScenario)("gameScenarioEnd", gameScenarioEnd);
    fields("gameScenarios", gameScenarios)("trafficCars", trafficCars)("longTrafficCars", longTrafficCars);
    fields("emptyScenariosID", emptyScenariosID);

    // Blocks are drawn by index and fetched by id, and ordinary cars by the counter.
    for (int i = 0; i < std::ssize(gameScenarios); ++i) {
        fields.Check(gameScenarios[i] && gameScenarios[i]->scenarioID == i, "the blocks' ids must run 0, 1, 2...");
    }
    for (int i = 0; i < std::ssize(trafficCars); ++i) {
        fields.Check(trafficCars[i] && trafficCars[i]->ID == i, "the traffic cars' ids must run 0, 1, 2...");
    }
    // Both kinds of car share one pool keyed by id, and GetPrefabById searches the ordinary list
    // first, so a long car with an ordinary car's id would never be found.
    std::set<int> ordinary;
    for (const auto& car : trafficCars) ordinary.insert(car ? car->ID : -1);
    for (const auto& car : longTrafficCars) {
        fields.Check(car && !ordinary.contains(car->ID), "a long car's id must differ from every ordinary car's");
    }
    // Without blocks AddScenario lays nothing, so the remaining rules have nothing to apply to.
    if (gameScenarios.empty()) return;
    fields.Check(!emptyScenariosID.empty(), "needs the id of at least one empty block");
    for (const int id : emptyScenariosID) {
        fields.Check(id >= 0 && id < std::ssize(gameScenarios), "an empty block's id must be a block's");
    }
    // Only the upper bound is tested here, since GameScenario's own check already refuses a
    // negative id.
    fields.Check(!gameScenarioEnd || gameScenarioEnd->scenarioID < std::ssize(gameScenarios),
                 "the finish block goes back to the pool, so its id must be a block's");
}

Handle<GameScenario> GameScenarioProperties::GetGameScenarioById(int id) const {
    for (const auto& block : gameScenarios) {
        if (block && block->scenarioID == id) return block;
    }
    return {};
}

// The index drawn is used as an id, which holds because the ids run from 0 without gaps. The list
// must not be empty; AddScenario tests that first.
int GameScenarioProperties::GetRandomScenarioID() const {
    return Random::Range(0, static_cast<int>(gameScenarios.size()));
}

// With no empty blocks listed, any block may take the empty turn.
int GameScenarioProperties::GetEmptyScenarioID() const {
    if (emptyScenariosID.empty()) return GetRandomScenarioID();
    return emptyScenariosID[Random::Range(0, static_cast<int>(emptyScenariosID.size()))];
}

int GameScenarioProperties::GetRandomCarID() const {
    if (trafficCars.empty()) return -1;
    return trafficCars[Random::Range(0, GetCarLen())]->ID;
}

int GameScenarioProperties::GetRandomLongCarID() const {
    if (longTrafficCars.empty()) return -1;
    // Returns the model's id and not the index drawn, because long cars' ids do not start at 0
    // when there are ordinary cars.
    return longTrafficCars[Random::Range(0, GetLongCarLen())]->ID;
}

Handle<TrafficCarGraphic> GameScenarioProperties::GetPrefabById(int id) const {
    for (const auto& car : trafficCars) {
        if (car && car->ID == id) return car;
    }
    for (const auto& car : longTrafficCars) {
        if (car && car->ID == id) return car;
    }
    return {};
}

}  // namespace tarnline::highway
