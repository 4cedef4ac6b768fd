#pragma once

#include "game/Prelude.h"
#include "game/highway/RaceTypes.h"

namespace tarnline::highway {

/// The highway mode's own hub. The music and the exhausts listen to it in every mode. The events are static, so a
/// listener lasts across scenes until it goes.
class RaceEventManager : public Component {
public:
    /// The first one to wake, until it is destroyed.
    static inline Handle<RaceEventManager> instance;

    static inline Event<Handle<GameObject>> OnRacingSceneLoaded;
    static inline Event<> OnGameReadyToStart;
    static inline Event<> OnStartRoad;
    static inline Event<> OnSpawnTraffic;
    static inline Event<> OnGameStart;
    static inline Event<Handle<Transform>, bool> OnPlayerSpawned;
    static inline Event<OvertakeSide> OnOvertake;
    static inline Event<OvertakeSide, float> OnOvertakeUI;
    static inline Event<> OnRaceLevelCompleted;
    static inline Event<> OnPlayerDestroyed;
    static inline Event<> OnGameOver;
    static inline Event<> OnGameRestart;

    /// Then the rest of the set-up, through `GameReady`.
    static void StartRacingScene(Handle<GameObject> referenceCar);
    /// Then the road, then the traffic.
    static void GameReady();
    static void StartRoad() { OnStartRoad(); }
    static void StartTraffic() { OnSpawnTraffic(); }
    static void StartGame() { OnGameStart(); }
    static void PlayerSpawn(Handle<Transform> player, bool respawn) { OnPlayerSpawned(player, respawn); }
    static void Overtake(OvertakeSide side) { OnOvertake(side); }
    static void OvertakeUI(OvertakeSide side, float toAdd) { OnOvertakeUI(side, toAdd); }
    static void RaceLevelComplete() { OnRaceLevelCompleted(); }
    static void PlayerDestroy() { OnPlayerDestroyed(); }
    static void GameOver() { OnGameOver(); }
    static void RestartGame() { OnGameRestart(); }

private:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace tarnline::highway
