#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/effects/Emitter.h"
#include "engine/ui/CanvasDrawable.h"

namespace engine {

/// Emits sprites. Below a canvas it is drawn with that canvas, in its units; elsewhere, in the world.
///
/// The emitter's settings are its own fields, and code may change them at any time. The material's colour tints all
/// particles, living ones too. Disabling it stops and clears it.
class ParticleSystem : public FlatRenderer, public Emitter, public CanvasDrawable {
public:
    enum class Reach { WithChildren, OnlyThis };

    void Describe(Fields& fields) override;

    /// Starts a cycle, unless a looping one is running. Living particles stay. A disabled system ignores it.
    void Play(Reach reach = Reach::WithChildren);
    /// Ends the emission. Living particles live on.
    void Stop(Reach reach = Reach::WithChildren);
    /// Removes the living particles.
    void Clear(Reach reach = Reach::WithChildren);

    bool IsEmitting() const { return cycleTime.has_value(); }
    /// Emitting, or some particle still lives.
    bool IsPlaying() const { return IsEmitting() || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    Bounds WorldBounds() const override;

    /// Plays whenever it is enabled.
    bool playOnWake = false;
    /// Runs on while game time stands still.
    bool unscaledTime = false;

private:
    struct Painter;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Draw(FlatBatch& batch, const View& view) override;
    void DrawOnCanvas(const CanvasPen& pen) override;

    template <class Visit>
    void ForEachSystem(Reach reach, const Visit& visit);
    void PlayAll() { Play(); }
    void StopAll() { Stop(); }

    void RunCycle(float deltaTime);
    void EmitBursts(float from, float to, float deltaTime);
    /// `lateness` is the share of this frame that has passed since the birth.
    void Emit(float lateness, float deltaTime);

    /// The oldest first.
    std::vector<Particle> particles;
    std::optional<float> cycleTime;
    /// The part of a particle that the rates have earned so far.
    float credit = 0;
    /// Unknown in the first frame of playing, since a pooled effect is often placed after it is started.
    std::optional<Vec3> lastPosition;
    Vec3 travel;
    bool onCanvas = false;
};

}  // namespace engine
