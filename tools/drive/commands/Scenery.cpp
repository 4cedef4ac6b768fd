// Any garage or track of the bundles in place of the one that the league brought, for looking at them all in turn.

#include <fmt/format.h>

#include "drive/Vocabulary.h"
#include "game/core/boot/AssetBundleManager.h"
#include "game/core/boot/SceneController.h"
#include "game/core/events/EventManager.h"
#include "game/core/util/GameUtil.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/presentation/track/DragLightSettings.h"

namespace tarnline::drive {
namespace {

/// Spawns it as the league manager does, so that the track's own sky and sun take over as they would.
void Place(Handle<GameObject>& placed, Handle<GameObject> original) {
    Destroy(placed);
    placed = GameUtil::Spawn(original, original->transform->Position(), original->transform->Rotation());
}

const Command scenery("scenery", [](Words& words) -> Action {
    return [name = words.Text("the name of a garage or a track, such as NightCity")](Driver& driver) {
        driver.Start();
        const bool ready = SceneController::instance && LeagueManager::instance && AssetBundleManager::Instance;
        const Scenes scene = ready ? SceneController::instance->currentScene : Scenes::NONE;
        if (scene != Scenes::DRIFT && scene != Scenes::DRAG) throw Failure("scenery needs the garage or the race");

        // A name that the bundle lacks is logged by the manager as well.
        const bool drag = scene == Scenes::DRAG;
        const Handle<GameObject> original = AssetBundleManager::Instance->GetEnvironments(name, drag);
        if (!original) throw Failure(fmt::format("the {} have no \"{}\"", drag ? "tracks" : "garages", name));

        LeagueManager& leagues = *LeagueManager::instance;
        Place(drag ? leagues.currentDragEnv : leagues.currentDriftEnv, original);
        if (drag) DragLightSettings::ApplyLightSettings(LeagueManager::CurrentLeagueID());
        EventManager::instance->EnvironmentSpawned();
        driver.Step();
    };
});

}  // namespace
}  // namespace tarnline::drive
