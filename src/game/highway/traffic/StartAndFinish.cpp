/*
 * Switches the start lights between red, yellow and green, and plays the finish line's particles
 * when the player's car crosses. The lights keep one current colour, which OpenLights replaces;
 * the finish line keeps a flag that lets it fire once until it is armed again.
 */
#include "game/highway/traffic/StartAndFinish.h"

#include "engine/physics/Collider.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/core/events/EventManager.h"
#include "game/highway/car/Car.h"

namespace tarnline::highway {

CONTENT_TYPE(RacingTrafficLights);

void RacingTrafficLights::Describe(Fields& fields) {
    fields("redLights", redLights)("yellowLights", yellowLights)("greenLights", greenLights);
    fields("currentLightType", currentLightType);
    fields.Action("OpenLights", this, &RacingTrafficLights::OpenLights);
}

void RacingTrafficLights::Awake() {
    // The first to wake holds the instance; OnDestroy clears it only for that holder, so
    // destroying another leaves it in place.
    if (!instance) instance = this;
}

void RacingTrafficLights::OnDestroy() {
    if (instance.Get() == this) instance = {};
}

void RacingTrafficLights::Start() {
    // Clears whatever the scene left lit, so that only the configured colour shows.
    CloseAllLights();
    Switch(currentLightType, true);
}

void RacingTrafficLights::Switch(TLightType type, bool on) {
    const auto& lights = type == TLightType::RED ? redLights : type == TLightType::YELLOW ? yellowLights : greenLights;
    for (const auto& light : lights) {
        if (light) light->SetActive(on);
    }
}

void RacingTrafficLights::OpenLights(TLightType type) {
    Switch(type, true);
    // Skipped for the same colour, which would otherwise be switched off right after being lit.
    if (type != currentLightType) Switch(currentLightType, false);
    currentLightType = type;
}

void RacingTrafficLights::CloseLights(TLightType type) {
    Switch(type, false);
}

void RacingTrafficLights::CloseAllLights() {
    for (const TLightType type : {TLightType::RED, TLightType::YELLOW, TLightType::GREEN}) Switch(type, false);
}

CONTENT_TYPE(FinishLineTimeScaler);

void FinishLineTimeScaler::Describe(Fields& fields) {
    fields("particles", particles);
}

void FinishLineTimeScaler::OnEnable() {
    available = true;
    // Arms the line again for a new game even if the object stayed enabled in between.
    Listen(EventManager::OnGameStart, [this] { available = true; });
}

void FinishLineTimeScaler::OnTriggerEnter(Collider& other) {
    if (!available || other.gameObject->tag != "Player") return;
    const auto car = other.GetComponentInParent<Car>();
    if (!car || !car->IsPlayer()) return;
    // Cleared at the first contact, so the car's other colliders do not restart the particles.
    available = false;
    for (const auto& particle : particles) {
        if (particle) particle->Play();
    }
}

}  // namespace tarnline::highway
