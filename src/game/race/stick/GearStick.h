#pragma once

#include "game/Prelude.h"

namespace tarnline {

class Gear;
class PathDefinerBase;

/// The knob, which travels through the gate from the engaged gear to the pressed one.
class GearStick : public Component {
public:
    static inline Handle<GearStick> instance;

    void Describe(Fields& fields) override;

    /// Ignored during a move, before a scene has engaged the first gear, and when the gate has no way there.
    void Move(Handle<Gear> target);
    /// How long the last move took, in seconds.
    float GetPlayerThreshold() const;
    /// 0 for an index that has no entry.
    float GetAIThreshold(int a) const;

    Handle<Gear> currentGear;
    bool isWorking = false;
    /// Kept with the knob's data; nothing uses them.
    Handle<PathDefinerBase> gearN;
    RoutineHandle routine;

private:
    void Awake() override;
    void OnEnable() override;
    /// The knob shows the first gear from the start, but engages it only when a scene loads.
    void Start() override { PlaceAtInitialGear(); }
    void PlaceAtInitialGear();
    void EventManager_OnSceneLoaded();
    void CalculateNextMove(int a);
    void LocalMove(int a, Vec3 vec);

    Handle<Gear> initialGear;
    std::vector<float> gearThresholds;

    Handle<Gear> targetGear;
    /// The waypoints of the move under way, and their local positions; `pathVecs` is the same list as `pathVec`.
    std::vector<Handle<PathDefinerBase>> path;
    std::vector<Vec3> pathVec;
    std::vector<Vec3> pathVecs;
};

}  // namespace tarnline
