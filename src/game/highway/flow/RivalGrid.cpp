#include "game/highway/flow/RivalGrid.h"

#include "game/highway/RaceEventManager.h"
#include "game/highway/car/Car.h"
#include "game/highway/flow/RaceCarFactory.h"
#include "game/highway/flow/RaceController.h"

namespace tarnline::highway {

CONTENT_TYPE(RivalGrid);

void RivalGrid::Describe(Fields& fields) {
    fields("places", places);
    fields.Check(!places.empty(), "needs a place for each rival");
}

void RivalGrid::OnEnable() {
    Listen(RaceEventManager::OnRacingSceneLoaded, &RivalGrid::OnRacingSceneLoaded);
}

void RivalGrid::OnRacingSceneLoaded(Handle<GameObject> carReference) {
    const auto race = RaceController::instance;
    if (!race || !RaceCarFactory::instance || !carReference) return;
    for (const auto& place : places) {
        const Handle<Car> rival = RaceCarFactory::instance->CreateRaceAICar(carReference);
        rival->transform->SetPosition(place->Position());
        rival->SetID(static_cast<int>(race->allCars.size()));
        race->allCars.push_back(rival);
    }
    race->UpdatePlayersPos();
}

}  // namespace tarnline::highway
