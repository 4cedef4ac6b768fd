#pragma once

#include <vector>

#include "game/Prelude.h"

namespace tarnline::highway {

enum class TLightType { RED, YELLOW, GREEN };

/// The lights over the start: one colour shows at a time.
class RacingTrafficLights : public Component {
public:
    /// The first one to wake, until it is destroyed.
    static inline Handle<RacingTrafficLights> instance;

    void Describe(Fields& fields) override;

    void OpenLights(TLightType type);
    void CloseLights(TLightType type);
    void CloseAllLights();

    std::vector<Handle<GameObject>> redLights;
    std::vector<Handle<GameObject>> yellowLights;
    std::vector<Handle<GameObject>> greenLights;
    /// The scene's value is the light shown at the start.
    TLightType currentLightType = TLightType::RED;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Switch(TLightType type, bool on);
};

/// Plays the finish line's particles when the player's car crosses it, once a race.
class FinishLineTimeScaler : public Component {
public:
    void Describe(Fields& fields) override;

    bool available = false;
    std::vector<Handle<ParticleSystem>> particles;

private:
    void OnEnable() override;
    void OnDisable() override { available = false; }
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace tarnline::highway
