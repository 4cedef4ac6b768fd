/*
 * Runs the props that react when a racer drives into them: a bottle that adds to the player's
 * nitro, and roadworks that are thrown into the air. Both start from a trigger contact with a
 * collider tagged as the player's, then look for the car above that collider. Each changes its own
 * transform, by tweens or by physics, so the block's reset calls ResetItem or ResetModule to stop
 * that motion and restore the pose for the next use.
 */
#include "game/highway/traffic/RoadProps.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "game/highway/car/Car.h"
#include "game/highway/car/Vehicle.h"
#include "game/presentation/sound/SoundManager.h"

namespace tarnline::highway {
namespace {

constexpr std::string_view playerTag = "Player";

}  // namespace

void RoadCollectableItem::SpawnItem(float zPos, float xPos) {
    transform->SetPosition(Vec3(xPos, transform->Position().y, zPos));
}

CONTENT_TYPE(NosTube);

void NosTube::Describe(Fields& fields) {
    fields("activeParticle", activeParticle)("nosValue", nosValue);
}

void NosTube::OnTriggerEnter(Collider& other) {
    if (other.gameObject->tag != playerTag || nosTubeActive) return;
    // A "Player" collider without a car above it is not a racer.
    const auto car = other.GetComponentInParent<Car>();
    if (!car || !car->IsPlayer()) return;
    // Set before the effects, so that a second collider of the same car cannot fill the gauge
    // again.
    nosTubeActive = true;
    car->AddNos(nosValue);
    Collect();
}

void NosTube::Collect() {
    if (activeParticle) {
        activeParticle->gameObject->SetActive(true);
        // Moved out to the tube's parent, or the particles would shrink to nothing along with the
        // tube.
        activeParticle->transform->SetParent(transform->Parent());
        activeParticle->Play();
    }
    constexpr float seconds = 0.25f;
    // The height is a fixed target of 2, while z runs 10 on from where the tube stands. The
    // shrinking starts 0.1 seconds late and so ends last, at about 0.35 seconds.
    tween::MoveY(transform, 2, seconds).SetEase(Ease::OutSine);
    tween::MoveZ(transform, transform->Position().z + 10, seconds).SetEase(Ease::OutSine);
    tween::Scale(transform, 0.0f, seconds).SetEase(Ease::OutSine).SetDelay(0.1f);
}

void NosTube::ResetItem() {
    // Killed first, or a tween still running would pull the tube off its restored pose.
    tween::Kill(transform);
    nosTubeActive = false;
    // Home is the parent's origin, so a tube has to be positioned through its parent.
    transform->SetLocalPosition(Vec3(0));
    transform->SetLocalRotation(Quat(1, 0, 0, 0));
    transform->SetLocalScale(Vec3(1));
    if (activeParticle) activeParticle->transform->SetParent(transform, Keep::LocalPose);
}

void NosTube::OnDestroy() {
    tween::Kill(transform);
}

CONTENT_TYPE(ExplosionModule);

void ExplosionModule::Describe(Fields& fields) {
    fields("explosionForce", explosionForce)("explosionRadius", explosionRadius);
    fields("explodeMax", explodeMax)("audioClipType", audioClipType);
}

void ExplosionModule::Start() {
    collider = GetComponent<Collider>();
    // The pose that ResetModule restores, kept local so that it stays right wherever the block is
    // laid next.
    initialPos = transform->LocalPosition();
    initialEuler = transform->LocalEulerAngles();
}

// Adds a body the first time one is needed, kinematic so that the piece stays put until it is hit.
Handle<Rigidbody> ExplosionModule::Body() {
    auto body = GetComponent<Rigidbody>();
    if (!body) {
        body = gameObject->AddComponent<Rigidbody>();
        body->isKinematic = true;
    }
    return body;
}

void ExplosionModule::OnTriggerEnter(Collider& other) {
    if (other.gameObject->tag != playerTag) return;
    const auto vehicle = other.GetComponentInParent<PlayerVehicle>();
    const auto car = other.GetComponentInParent<Car>();
    if (!vehicle || !car) return;
    // Any car with a PlayerVehicle sets the piece off; whether it is the player's decides only the
    // sound.
    Explode(other.transform->Position(), vehicle->currentSpeed, car->IsPlayer());
}

void ExplosionModule::Explode(Vec3 other, float speed, bool isPlayer) {
    // Refuses a hit during the rest after the last one, and any hit beyond explodeMax until the
    // reset.
    if (isExplode || explodeCount >= explodeMax) return;
    velocityTween.Kill();
    const auto body = Body();
    if (collider) collider->SetTrigger(false);
    body->mass = 50;
    body->drag = 0.8f;
    const float vx =
        std::clamp((other.x + transform->Position().x) * 0.5f * Random::Range(-20.0f, 20.0f), -10.0f, 10.0f);
    const float vy = Random::Range(3.0f, 7.0f);
    const float vz = speed / 1.5f;
    // A kinematic body ignores velocity, so it is released before being thrown.
    body->isKinematic = false;
    body->velocity = Vec3(vx, vy, vz);
    body->angularDrag = 0.01f;
    body->angularVelocity += Vec3(10, 0, 10);
    isExplode = true;
    // Slows the throw over 0.2 seconds: a speed of 30 starts the piece at 20 along z and brings it
    // down to 10, while the lift falls to two thirds.
    velocityTween = tween::To(body, body->velocity, Vec3(vx, vy / 1.5f, vz * 0.5f), 0.2f).SetEase(Ease::InSine);
    ++explodeCount;
    if (isPlayer && SoundManager::instance) SoundManager::instance->PlaySound(audioClipType);
    Invoke(&ExplosionModule::Settle, rest);
}

void ExplosionModule::StopPiece(Handle<GameObject> piece) {
    velocityTween.Kill();
    if (!piece) return;
    if (const auto body = piece->GetComponent<Rigidbody>()) body->isKinematic = true;
    if (const auto pieceCollider = piece->GetComponent<Collider>()) pieceCollider->SetTrigger(true);
}

void ExplosionModule::ResetModule() {
    // A Settle left pending would cut short the rest after the next hit: hit at 0, reset, hit
    // again at 0.2, and the old call would end that rest at 0.33.
    CancelInvoke();
    velocityTween.Kill();
    const auto body = Body();
    body->isKinematic = true;
    body->velocity = Vec3(0);
    body->angularVelocity = Vec3(0);
    // A trigger again, so that the next contact reaches OnTriggerEnter.
    if (collider) collider->SetTrigger(true);
    transform->SetLocalPosition(initialPos);
    transform->SetLocalEulerAngles(initialEuler);
    explodeCount = 0;
    isExplode = false;
}

}  // namespace tarnline::highway
