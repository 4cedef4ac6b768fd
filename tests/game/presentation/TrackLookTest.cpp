/*
 * Checks the components that change a track's look: fog and light chosen by number, and props that
 * move, scale, colour, scroll and turn by themselves. Each test writes its scene as text and reads
 * the results from the shared render settings, the light, the material or the transforms. The
 * looks are applied by static calls that take effect without a step, while the props need time to
 * pass, and their expected values follow from the total time stepped.
 */
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/presentation/track/DragLightSettings.h"
#include "game/presentation/track/EnvironmentController.h"
#include "support/EngineTest.h"

namespace tarnline {
namespace {

using TrackLookTest = engine::EngineTest;

TEST_F(TrackLookTest, OnlyAListedLookOrLeagueChangesAnything) {
    OpenScene(R"(
- name: Sun
  components:
    Light: {intensity: 0.5}
    Atmosphere: {fogEnd: 100, fogDensity: 0.05}
    DragLightSettings: {light: ., intensity: [0.2, 0.3], eventIntensity: [0.7]}
    DragEnvironmentController: {environmentSettings: [{useDefault: true}, {end: 40, fogEnabled: true}]})");
    // Two rows are listed, so -1 and 2 fall outside them, and row 0 asks for the default.
    for (const int id : {-1, 0, 2}) environment::EnvironmentController::SetEnvSettings(id);
    // Two leagues have an intensity and one event league has its own, so 2 and 101 are each one
    // past the end, and 99 lies between the two ranges.
    for (const int id : {-1, 2, 99, 101}) DragLightSettings::ApplyLightSettings(id);
    EXPECT_EQ(RenderSettings::Current().fogEnd, 100);
    EXPECT_EQ(Named<Light>("Sun")->intensity, 0.5f);

    environment::EnvironmentController::SetEnvSettings(1);
    DragLightSettings::ApplyLightSettings(1);
    EXPECT_EQ(RenderSettings::Current().fogEnd, 40);
    EXPECT_TRUE(RenderSettings::Current().fog);
    // Row 1 gives no density, so the one from the Atmosphere must survive it.
    EXPECT_EQ(RenderSettings::Current().fogDensity, 0.05f);
    EXPECT_EQ(Named<Light>("Sun")->intensity, 0.3f);

    // The first event league has the first row of its own.
    DragLightSettings::ApplyLightSettings(100);
    EXPECT_EQ(Named<Light>("Sun")->intensity, 0.7f);
}

TEST_F(TrackLookTest, PropsGoThereAndBackWithoutEnd) {
    OpenScene(R"(
- name: Prop
  position: [1, 0, 0]
  components:
    MeshRenderer:
    MoveModule: {time: 1}
    ScaleModule: {scaleConstant: 3, scaleTime: 1}
    ColorModule: {startColor: [0, 0, 0, 1], endColor: [1, 0, 0, 1], speed: 1}
    TextureTilingAnimator: {_textureAnimations: [{movementVector: [1, 0], scrollSpeed: 0.5}]})");
    const Transform& prop = *Named("Prop")->transform;
    const auto material = Named<MeshRenderer>("Prop")->OwnMaterial();
    for (int lap = 1; lap <= 4; ++lap) {
        StepSeconds(1);
        // Each way takes 1 s, so odd laps end at the far side and even ones back at the start.
        const bool there = lap % 2 == 1;
        EXPECT_NEAR(prop.Position().x, there ? 3 : 1, 0.05);
        EXPECT_NEAR(prop.LocalScale().y, there ? 3 : 1, 0.05);
        EXPECT_NEAR(material->color.r, there ? 1 : 0, 0.05);
        // The texture alone doesn't turn back: its offset grows by 0.5 a second, to 2 after the
        // fourth lap.
        EXPECT_NEAR(material->textureOffset.x, 0.5 * lap, 0.05);
    }
}

TEST_F(TrackLookTest, AWheelTurnsOnAndABullSpinsAsItRocks) {
    OpenScene(R"(
- {name: Sign, components: {RotateModule: {time: 2}}}
- name: Mill
  rotation: [0, 90, 0]
  components: {RotateModule: {rotateObj: ./Sails, local: true, rotateAxis: Z, direction: -1, time: 2}}
  children: [{name: Sails}]
- name: Ride
  components: {Bull: {bull: ./Saddle, rotateAngle: [30, 0, 0], rotateMultiplier: 40}}
  children: [{name: Saddle}])");
    const auto anglesOf = [](std::string_view name) { return Named(name)->transform->LocalEulerAngles(); };
    // The second look is in the second turn of each, with the saddle on its way back.
    for (const auto& [seconds, spin] : {std::pair{0.5, 20}, {2.0, 100}}) {
        StepSeconds(seconds);
        // A turn in 2 s is 180 degrees a second: 90 after 0.5 s, and 450, which reads as 90, after
        // 2.5 s. One frame at 60 a second is 3 degrees, just within the tolerance.
        EXPECT_NEAR(anglesOf("Sign").y, 90, 3.1);
        EXPECT_NEAR(anglesOf("Sails").z, 270, 3.1);
        // Only the sails may turn, not the node that carries the component.
        EXPECT_NEAR(anglesOf("Mill").z, 0, 0.01);
        EXPECT_NEAR(anglesOf("Ride").y, spin, 1);
        EXPECT_NEAR(anglesOf("Saddle").x, 20, 1);
    }
}

}  // namespace
}  // namespace tarnline
