#pragma once

#include <string>

#include "engine/render/effects/ParticleSystem.h"
#include "game/Prelude.h"
#include "game/highway/RaceTypes.h"
#include "game/highway/contact/AnimationProperties.h"

namespace tarnline::highway {

class Car;
class CarAnimation;
class Vehicle;

/// Decides what happens when a highway car touches another or a fixed obstacle: who attacks, who takes the damage,
/// how both bodies move and where the sparks show. On the player's car it also sees, with a ray to each side, the
/// cars that it overtakes.
class CarInteractionController : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(CarType carType);
    /// Each frame of the player's car until it finishes.
    void OvertakeController();
    void StaticObstacle(Collider& other);
    /// The car at `other` ran into this one, which handles the contact.
    void AIAttacker(Handle<Transform> other);
    bool DecideAttacker(Handle<Transform> other) const;
    void DecideAnimationType(const CarInteractionController& other, CarAnimationType& selfAnimation,
                             CarAnimationType& otherAnimation) const;
    void ContactOtherCar(const CarInteractionController& other);
    float DecideDamage(bool isPlayer) const;
    void PlayAnimation(CarAnimationType animationType);
    void Death();
    CarType GetCarType() const { return type; }

    CarType type = CarType::TRAFFIC;
    bool initialized = false;
    Handle<CarAnimation> carAnimation;
    Handle<Car> carController;
    Handle<Vehicle> vehicle;
    /// Whether the car may handle a new contact.
    bool available = true;
    Handle<engine::ParticleSystem> explosionParticle;
    Handle<engine::ParticleSystem> contactParticle;
    Vec3 initialContactParticlePos{0};
    /// Where the side rays start.
    Handle<Transform> rayPoint;
    /// The car last touched, by the name of its root.
    std::string contactTransformName;
    std::string rayTransformNameLeft;
    std::string rayTransformNameRight;
    bool leftOvertakeAvailable = true;
    bool rightOvertakeAvailable = true;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

    bool Reacts() const;
    bool IsPlayer() const { return type == CarType::PLAYER; }
    /// This car handles the contact; `other` is the other car's.
    void HandleContact(CarInteractionController& other, float reopenSeconds);
    /// One side ray: whether it saw a car go by.
    bool SideRay(Vec3 direction, std::string& seen);
    void InteractionTimer() { available = true; }
    void LeftAvInv() { leftOvertakeAvailable = true; }
    void RightAvInv() { rightOvertakeAvailable = true; }
};

}  // namespace tarnline::highway
