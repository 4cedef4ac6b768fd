#pragma once

#include "game/highway/input/InputController.h"

namespace tarnline::highway {

class Vehicle;

/// A rival's hands: it turns a target x into the drag that a finger would give, gliding there a step per read.
class AIMovementController : public InputController {
public:
    PlayerInput GetInput() override;
    void RealignInputBoundary() override;

    /// Starts a new glide to `xPos`. An emergency moves no differently.
    void RaceModeMovement(float xPos, bool emergency = false);
    void MoveAI(float xPos, bool emergency) { RaceModeMovement(xPos, emergency); }
    /// Heads somewhere random, clear of the road's edges, and says where.
    float IdleMovement();
    /// Eases the drag step to nothing.
    void Smooth();
    void SetNos(bool enabled) { useNos = enabled; }
    /// The drag step ramps from 0 to `end` over the time the car's speed takes across `dist`; a car that is not
    /// moving forward takes the full step at once.
    void SignedPPFSmoothAnim(float end, float dist);

    float x = 0;
    float pixelPerFrame = 12;
    float signedPPF = 0;
    float current = 0;
    float estimatedCarPosition = 0;
    bool useNos = false;
    bool moveProcess = false;
    bool inRoutine = false;

private:
    void Start() override;
    void OnDestroy() override;
    Handle<Vehicle> CarVehicle();

    Handle<Vehicle> vehicle;
    PlayerInput pInput;
    Tween ppfTween;
    Tween axisTween;
};

}  // namespace tarnline::highway
