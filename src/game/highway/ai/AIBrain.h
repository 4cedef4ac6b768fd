#pragma once

#include <vector>

#include "game/Prelude.h"
#include "game/highway/ai/AITarget.h"

namespace tarnline::highway {

class AIMovementController;
class FieldOfView;
class PlayerVehicle;

/// A rival's mind: where across the road to go. Its behaviour tree asks its tasks, and its eyes tell it when what it
/// sees changes; it hands the chosen x to the rival's hands.
class AIBrain : public Component {
public:
    enum class AIState { IDLE, STANDBY, MOVE };

    void Initialize();

    bool IsGameStarted();
    bool InDanger();
    bool InMoveProgress();
    bool InBestRideProcess();
    void DriveCar();
    void CheckTarget();
    void RideBest();
    void IdleMovement();

    /// What the eyes call whenever what they see changes.
    void BrainUpdate();
    /// The free lane nearest to the rival, or any lane when all are taken.
    float GetSafePos();
    bool CheckClosest();
    void SetTarget(float x);
    float GetClosestLinePos();
    void ShowDangerousPoints(float selected);
    /// A random x clear of every car near the nearest one.
    float GetSafeLocation();

    Handle<AIMovementController> movementController;
    Handle<PlayerVehicle> car;
    Handle<FieldOfView> fieldOfView;
    Handle<AITarget> self;
    Handle<AITarget> closest;
    float targetX = 0;
    bool reachedTarget = true;
    AIState currentState = AIState::IDLE;
    float carLen = 0;
    std::vector<DangerousBounds> dangerousBounds;
    std::vector<float> estimatedMovePoints;

private:
    void Awake() override;
    void HeadFor(float x);
    void Wander();
    Handle<AITarget> Nearest();
    float X() const;

    int debugId = 0;
};

}  // namespace tarnline::highway
