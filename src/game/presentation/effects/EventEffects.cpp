// Effects that only answer an event, and that no other code names.

#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"
#include "game/core/events/EventManager.h"
#include "game/presentation/effects/ParticleController.h"

namespace tarnline {
namespace {

/// Lights the nitro effects of the race while the nitro burns.
class NitroParticle : public Component {
    void OnEnable() override {
        Listen(EventManager::OnNitroStatusChanged, [](bool burning) {
            (burning ? ParticleController::PlayParticleEvent
                     : ParticleController::StopParticleEvent)(ParticleTypes::NOS);
        });
    }
};

/// A burst for every completed tuning.
class LevelUpParticleController : public Component {
    void Awake() override { _particleSystem = GetComponent<ParticleSystem>(); }
    void OnEnable() override {
        Listen(EventManager::OnQuestCompleted, [this] { _particleSystem->Play(); });
    }

    Handle<ParticleSystem> _particleSystem;
};

/// Tints a tyre by the heat of the garage's drift, from 0 (cold) to 1.
class TireColorChanger : public Component {
public:
    void Describe(Fields& fields) override { fields("gradient", gradient); }

private:
    void Awake() override { renderer = GetComponent<MeshRenderer>(); }
    void OnEnable() override {
        Listen(EventManager::OnTireColorChange,
               [this](float t) { renderer->OwnMaterial()->color = gradient.Evaluate(t); });
    }

    Handle<MeshRenderer> renderer;
    Gradient gradient;
};

/// The rubber and the squeal that go with the tyre smoke on its object.
class TyreScrub : public Component {
public:
    void Describe(Fields& fields) override {
        fields("squeal", squeal)("volume", volume)("fadeSeconds", fadeSeconds);
        fields.Check(fadeSeconds > 0, "fadeSeconds must be above 0");
    }

private:
    void Awake() override {
        type = GetComponent<ParticleController>()->type;
        marks = GetComponentsInChildren<TrailRenderer>();
    }

    void OnEnable() override {
        Listen(ParticleController::OnPlayParticle, [this](ParticleTypes kind) { scrubbing |= kind == type; });
        Listen(ParticleController::OnStopParticle, [this](ParticleTypes kind) { scrubbing &= kind != type; });
        scrubbing = false;
        level = 0;
    }

    // No tween: a change of scene kills those, and would leave the squeal hanging.
    void Update() override {
        for (const auto& mark : marks) mark->emitting = scrubbing;
        if (!squeal) return;
        level = engine::MoveTowards(level, scrubbing ? 1 : 0, Time::unscaledDelta / fadeSeconds);
        squeal->volume = volume * level;
        if (level == 0) return squeal->Stop();
        if (!squeal->IsPlaying()) squeal->Play();
    }

    Handle<AudioSource> squeal;
    float volume = 1;
    float fadeSeconds = 0.2f;

    ParticleTypes type = ParticleTypes::DriftTireSmoke;
    std::vector<Handle<TrailRenderer>> marks;
    bool scrubbing = false;
    float level = 0;
};

}  // namespace

CONTENT_TYPE(NitroParticle);
CONTENT_TYPE(LevelUpParticleController);
CONTENT_TYPE(TireColorChanger);
CONTENT_TYPE(TyreScrub);

}  // namespace tarnline
