/*
 * Fills the rivals' places when the racing scene loads. For each place it dresses an opponent
 * model in the look drawn by RaceController, has RaceCarFactory build a car on it, and adds that
 * car to the race's list. Where no look can be had, the player's car model stands in. The race
 * controller must have drawn its ids and built the player's car by then.
 */
#include "game/highway/flow/RivalGrid.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/economy/leagues/LeagueSettings.h"
#include "game/highway/RaceEventManager.h"
#include "game/highway/car/Car.h"
#include "game/highway/flow/RaceCarFactory.h"
#include "game/highway/flow/RaceController.h"
#include "game/race/opponent/AICarBuilder.h"
#include "game/race/opponent/AICarConfigurator.h"
#include "game/race/opponent/AICarSettings.h"

namespace tarnline::highway {
namespace {

/// The drag race's opponent, which the builder's looks dress.
constexpr std::string_view opponentTemplate = "AICarBase";
/// The opponent's body, whose paint slots the look names.
constexpr std::string_view opponentBody = "Chassis";

}  // namespace

CONTENT_TYPE(RivalGrid);

void RivalGrid::Describe(Fields& fields) {
    fields("places", places)("paints", paints);
    fields.Check(!places.empty(), "needs a place for each rival");
}

void RivalGrid::OnEnable() {
    Listen(RaceEventManager::OnRacingSceneLoaded, &RivalGrid::OnRacingSceneLoaded);
}

// Goes from the place to the drawn id, from the id to the funnel's car, and from there to the
// look's path. An empty result tells the caller to use the player's model.
Handle<GameObject> RivalGrid::OpponentModel(size_t i, Handle<Transform> holder) {
    const auto race = RaceController::instance;
    const auto funnel = race && race->currentLeague ? race->currentLeague->LeagueRaceFunnel() : nullptr;
    if (!funnel || i >= race->AiCarIDs.size()) return {};
    const int id = race->AiCarIDs[i];
    if (id < 0 || id >= std::ssize(funnel->cars)) return {};
    const std::string& look = funnel->cars[size_t(id)].path;
    const auto base = Resources::TryLoadPrefab(std::string(opponentTemplate));
    if (!base || !AICarBuilder::Instance()->HasCar(look) || !AICarBuilder::Instance()->GetCarBundle()) return {};
    // Dressed out of sight: the factory builds the rival on a copy.
    const auto model = Instantiate(base, holder);
    model->GetComponent<AICarConfigurator>()->Init(look);
    // Paint looks up the paint slots by the model's name, so it has to be the look's.
    model->name = look;
    return model;
}

void RivalGrid::Paint(const Car& rival, Color paint) {
    if (!rival.graphic) return;
    const Handle<Transform> body = rival.graphic->transform->Find(std::string(opponentBody));
    const auto renderer = body ? body->GetComponent<MeshRenderer>() : nullptr;
    // A model without this body or its renderer keeps its own colours.
    if (!renderer) return;
    const CarProp& look = AICarBuilder::Instance()->GetCar(rival.graphic->name);
    for (const int slot : look.mainMaterialIndex) renderer->OwnMaterial(slot)->color = paint;
}

void RivalGrid::OnRacingSceneLoaded(Handle<GameObject> carReference) {
    const auto race = RaceController::instance;
    if (!race || !RaceCarFactory::instance || !carReference) return;
    const auto holder = GameObject::Create("RivalLooks", transform);
    holder->SetActive(false);
    // The places set the number of rivals, not `aiCount`. With three places and one drawn id,
    // places 1 and 2 get the player's model.
    for (size_t i = 0; i < places.size(); ++i) {
        const auto opponent = OpponentModel(i, holder->transform);
        const Handle<Car> rival = RaceCarFactory::instance->CreateRaceAICar(opponent ? opponent : carReference);
        // Overrides the grid position that the factory has just given.
        rival->transform->SetPosition(places[i]->Position());
        // Taken before the car is added: with only the player's car in the list, the first rival
        // gets 1. Ranking reorders the list later, so the id is no lasting index.
        rival->SetID(static_cast<int>(race->allCars.size()));
        if (opponent && i < paints.size()) Paint(*rival, paints[i]);
        race->allCars.push_back(rival);
    }
    // Waits until the loop is done, because the factory copies from the models under the holder.
    Destroy(holder);
    race->UpdatePlayersPos();
}

}  // namespace tarnline::highway
