#pragma once

#include "game/template/levels/RoadManager.h"
#include "game/template/player/PlayerComponentBase.h"

namespace tarnline::runner {

/// Carries the player along the level's paths, one after the other, and stops at the end of the last.
class PlayerPathFollower : public PlayerComponentBase {
public:
    void Describe(Fields& fields) override;

    /// Collects the paths of the level in the scene, and goes back to the first.
    void Init();
    /// A hop backwards, as from an obstacle.
    void PlayerJump(int level);
    /// Walks in through the door of the idle area.
    void IdleStartAnimation();
    void OnPathsComplete() { pause = true; }
    static void OnPathChanged();

    float distanceTravelled = 0;
    bool pause = false;

private:
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;
    void OnGameRestart() override;
    void OnLevelCompleted() override;
    void OnStartMovement() override;
    void Rewind();
    void ChangePath();

    EndOfPathInstruction endOfPathInstruction = EndOfPathInstruction::Stop;
    float speed = 5;
    /// Euler angles, added to the path's rotation.
    Vec3 zOffset;
    Handle<GameObject> idleDoor;

    /// The level's road, whose active children are run in their order.
    Handle<Transform> pathTransformParent;
    std::vector<Handle<PathCreator>> pathCreators;
    Handle<PathCreator> pathCreator;
    int index = 0;
    /// The speed in use.
    float smoothSpeed = 2;
    /// For a ramp of `smoothSpeed`, which goes when the follower does.
    Tween smoothSpeedTween;
};

}  // namespace tarnline::runner
