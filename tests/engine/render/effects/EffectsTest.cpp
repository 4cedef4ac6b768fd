/*
 * Checks particle systems and trails by what they put in a draw list. Each case opens a small
 * scene, advances frames of a sixtieth of a second, often moving the emitter on the way, and then
 * compares particle counts or the drawn vertices with values worked out by hand. Stage sets the
 * effect handle that Drive moves, so it or Emit has to come before Drive. Nothing is drawn until
 * Drawn builds the list from the current state.
 */
#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class EffectsTest : public EngineTest {
protected:
    /// An object with these components, 100 units before a camera.
    void Stage(const std::string& components, const std::string& children = "[]") {
        // The arguments are spliced into the scene text as they stand, so they must be valid
        // inside braces. Opening a scene per call gives each table row a fresh emitter at the
        // origin.
        OpenScene(
            "- {name: Eye, position: [0, 0, -100], components: {Camera: {}}}\n"
            "- {name: Effect, components: {" +
            components + "}, children: " + children + "}");
        effect = Named<Transform>("Effect");
    }
    Handle<ParticleSystem> Emit(const std::string& fields, const std::string& children = "[]") {
        Stage("ParticleSystem: {playOnWake: true, " + fields + "}", children);
        return Named<ParticleSystem>("Effect");
    }

    /// Of a list of its own, which keeps nothing of an earlier picture's screen.
    std::span<const FlatBatch::PackedVertex> Drawn() {
        // The returned span looks into this member, so it holds only until the next call of Drawn
        // or DrawnBounds.
        list = DrawList();
        list.Build(Screen::Size());
        return list.Flats().Vertices();
    }
    Bounds DrawnBounds() {
        Bounds bounds;
        for (const auto& vertex : Drawn()) bounds.Include(vertex.position);
        return bounds;
    }
    void Drive(Vec3 eachFrame, int frames) {
        for (int i = 0; i < frames; ++i) {
            effect->Translate(eachFrame);
            Step();
        }
    }

    Handle<Transform> effect;
    DrawList list;
};

TEST_F(EffectsTest, RatesAndBurstsGiveTheirCounts) {
    // 150 frames are 2.5 seconds, and a lifetime of 10 lets none die. Rate 7 gives 17.5, cut to
    // 17; without loop, 10.5 ends after one second with 10. The looping bursts fire 3 at 0, 1 and
    // 2 seconds and 10 at 0.75 and 1.75, which makes 29.
    const std::pair<std::string, int> countsAfter150Frames[] = {
        {"rate: 7, loop: true", 17},
        {"rate: 10.5", 10},
        {"bursts: [{count: 3}, {time: 0.75, count: 10}], loop: true", 29},
        {"ratePerUnit: 2, loop: true", 29},
        {"rate: 1000, loop: true, maxParticles: 40", 40},
        {"rate: 10, bursts: [{count: 3}], emission: false", 0},
    };
    for (const auto& [fields, count] : countsAfter150Frames) {
        const auto system = Emit("lifetime: 10, " + fields);
        Drive({0.1f, 0, 0}, 150);
        EXPECT_EQ(system->ParticleCount(), count) << fields;
    }
}

TEST_F(EffectsTest, StopLetsParticlesLiveAndBothReachTheChildren) {
    const auto parent = Emit("rate: 30, loop: true, lifetime: 0.5",
                             "[{name: Child, components: {ParticleSystem: {rate: 30, loop: true}}}]");
    const auto child = Named<ParticleSystem>("Child");
    parent->Play(ParticleSystem::Reach::OnlyThis);
    EXPECT_FALSE(child->IsPlaying());
    parent->Play();
    Step(20);
    parent->Stop();
    // A stopped system counts as playing while particles live, and the youngest has half a second,
    // or 30 frames, left. The child made 10 in its 20 frames and would have gone on to 25 had Stop
    // not reached it.
    EXPECT_NEAR(StepUntil([&] { return !parent->IsPlaying(); }), 30, 2);
    EXPECT_EQ(child->ParticleCount(), 10);
    parent->Clear();
    EXPECT_FALSE(child->IsPlaying());
}

TEST_F(EffectsTest, AParticleFliesByItsSpeedGravityDragAndSpace) {
    // The emitter moves 6 units along x in that second, which only the Local particle shares.
    // Gravity gives 10 - 8 / 2 = 6. With drag 1 the way is 10 * (1 - 1/e) = 6.321, and a fall from
    // rest is 10 / e = 3.679.
    const std::pair<std::string, Vec2> placesAfterASecond[] = {
        {"speed: 10, gravity: [0, -8, 0]", {0, 6}},
        {"speed: 10, drag: 1, direction: [-1, 0, 0]", {-6.321f, 0}},
        {"gravity: [0, -10, 0], drag: 1", {0, -3.679f}},
        {"speed: 10, space: Local", {6, 10}},
    };
    for (const auto& [fields, place] : placesAfterASecond) {
        Emit("bursts: [{}], lifetime: 2, " + fields);
        Step();
        Drive({0.1f, 0, 0}, 60);
        EXPECT_LT(glm::distance(Vec2(DrawnBounds().Center()), place), 0.01f) << fields;
    }
}

TEST_F(EffectsTest, AParticleIsDrawnWithItsSizeStretchAndTints) {
    const auto system = Emit(R"(bursts: [{}], lifetime: 2, size: 4, sizeOverLife: [[0, 0], [1, 1]], speed: 10,
        facing: Velocity, stretch: 0.3, colorOverLife: [[0, "#ffffff"], [1, "#ffffff00"]])");
    system->startColor = {0, 1, 1};
    // The first frame emits and the next 60 bring the particle to half of its two seconds.
    Step(61);
    // A particle keeps the start colour of its birth, so black must not show. The material's
    // colour does apply at once: cyan times magenta leaves blue.
    system->startColor = Color::black;
    system->OwnMaterial()->color = {1, 0, 1};

    // Half of size 4 is 2 across; along the flight, speed 10 times stretch 0.3 adds 3.
    EXPECT_NEAR(DrawnBounds().Size().x, 2, 0.01);
    EXPECT_NEAR(DrawnBounds().Size().y, 5, 0.01);
    const Color32 color = Drawn()[0].color;
    EXPECT_EQ(std::tuple(color.r, color.g, color.b), std::tuple(0, 0, 255));
    EXPECT_NEAR(color.a, 128, 1);

    effect->gameObject->SetActive(false);
    effect->gameObject->SetActive(true);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(EffectsTest, ParticlesKeepGameTimeAndLeaveTheGamesRandomNumbersAlone) {
    // A copy, taken before any particle exists. If emission drew from the shared stream, the two
    // would differ at the end.
    RandomStream untouched = Service<RandomStream>();
    const auto system = Emit("rate: 60, spread: 180");
    Time::SetScale(0);
    Step(10);
    EXPECT_EQ(system->ParticleCount(), 0);
    system->unscaledTime = true;
    Step(10);
    EXPECT_EQ(system->ParticleCount(), 10);
    EXPECT_EQ(Random::Value(), untouched.Value());
}

TEST_F(EffectsTest, BelowACanvasParticlesAreDrawnOnlyThereAndInItsUnits) {
    Screen::SetSize({400, 800});
    OpenScene(R"(
- {name: Eye, position: [200, 400, -900], components: {Camera: {}}}
- name: Canvas
  rect: {}
  components: {Canvas: {}, CanvasScaler: {referenceResolution: [800, 1600]}}
  children:
    - {name: Confetti, components: {ParticleSystem: {playOnWake: true, bursts: [{}], size: 40, speed: 200}}}
)");
    Step(31);
    // Four vertices are one quad, so the camera, which has the canvas in view, does not draw it a
    // second time.
    EXPECT_EQ(Drawn().size(), 4u);
    EXPECT_EQ(list.ScreenRuns().size(), 1u);
    // The canvas scale is 400 / 800 = 0.5. After half a second the particle has risen 100 units,
    // or 50 pixels, from (200, 400), and its size of 40 covers 20 pixels.
    EXPECT_LT(glm::distance(Vec2(DrawnBounds().min), Vec2(190, 440)), 0.1f);
    EXPECT_LT(glm::distance(Vec2(DrawnBounds().max), Vec2(210, 460)), 0.1f);
}

TEST_F(EffectsTest, ATrailCoversTheLastOfItsWayAndThenFadesWhereItLies) {
    Stage("TrailRenderer: {time: 1, width: 0.5, minVertexDistance: 0.45}");
    Drive({0.1f, 0, 0}, 120);
    const Bounds ribbon = DrawnBounds();
    EXPECT_NEAR(ribbon.max.x, 12, 0.01);
    // One second back from x = 12 is 6. Points lie 0.5 apart, as 0.45 is first exceeded on the
    // fifth frame, so the tail may reach back to 5.5.
    EXPECT_NEAR(ribbon.min.x, 5.75, 0.26);
    EXPECT_EQ(Vec2(ribbon.Size().y, ribbon.Size().z), Vec2(0, 0.5f));
    EXPECT_LE(Drawn().size(), 14u * 4);
    EXPECT_EQ(Drawn().front().color.a, 0);
    EXPECT_EQ(Drawn().back().color.a, 255);

    Step(30);
    EXPECT_NEAR(DrawnBounds().min.x, 8.75, 0.26);
    // With the 30 frames before, this is just over the trail's one second, so its last point has
    // expired too.
    Step(31);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(EffectsTest, ATrailDoesNotBridgeAPauseOrAReuse) {
    Stage("TrailRenderer: {time: 10}");
    const auto trail = Named<TrailRenderer>("Effect");
    for (const bool emitting : {true, false, true}) {
        trail->emitting = emitting;
        Drive({1, 0, 0}, 4);
    }
    // Two runs of four points give three segments each; a bridge over the pause would add a
    // seventh.
    EXPECT_EQ(Drawn().size(), 6u * 4);

    effect->gameObject->SetActive(false);
    effect->gameObject->SetActive(true);
    Drive({1, 0, 0}, 2);
    // The object stood at 12 when it was switched off, and the new trail begins at its first step
    // after that.
    EXPECT_FLOAT_EQ(DrawnBounds().min.x, 13);
}

}  // namespace
}  // namespace engine
