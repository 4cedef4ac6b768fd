/*
 * Draws small scenes and compares single pixels with colours worked out by hand, covering
 * projection, fog, light, sky, cameras, blending, materials, merging and the screen's canvas. A
 * test writes its scene as YAML, takes a picture, changes a live object and takes another. The
 * draw list that the fixture keeps belongs to the latest picture, so statistics, commands and
 * fragment counts have to be read after the picture that they are about. Picture rows count
 * upwards, and on the usual stage a point at z = 0 lies at 50 + 5 times its x and y.
 */
#include "PictureTest.h"
#include "engine/render/FragmentTally.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

using WorldPicture = PictureTest;

/// Over the lower half a panel with a badge in its middle, and beneath both a translucent green layer over it all.
std::string PanelCanvas(std::string_view panelPlacing, float panelAlpha, std::string_view badgeColor) {
    // The panel's placing stands in front of another key, so it must be empty or end in a comma
    // and a space. The badge is 10 by 10 pixels about (50, 25), inside the panel, and being last
    // among the children it is drawn over it.
    return fmt::format(R"(
- name: Canvas
  rect: {{}}
  components: {{Canvas: {{}}}}
  children:
    - {{name: Under, rect: {{anchor: stretch}}, components: {{Image: {{color: [0, 1, 0, 0.5]}}}}}}
    - {{name: Panel, {}rect: {{anchorMin: [0, 0], anchorMax: [1, 0.5]}}, components: {{Image: {{color: [0, 0, 1, {}]}}}}}}
    - name: Badge
      rect: {{anchorMin: [0.5, 0.25], anchorMax: [0.5, 0.25], size: [10, 10]}}
      components: {{Image: {{color: {}}}}})",
                       panelPlacing, panelAlpha, badgeColor);
}

TEST_F(WorldPicture, XIsRightYIsUpAndOnlyFrontsShowAlsoInAMirror) {
    OpenStage("- {name: Model, model: card, position: [0, 4, 0]}\n" +
              Card("Away", "position: [-6, 0, 0], rotation: [0, 180, 0]") +
              Card("Mirrored", "position: [0, -6, 0], scale: [-1, 1, 1]"));
    const Bitmap picture = Picture();
    // As a whole model the card keeps its node's offset, mirrored to x = 3: 50 + 15 = 65 across
    // and 50 + 20 = 70 up. The two black points after it are where it would be with x or y the
    // wrong way round.
    EXPECT_THAT(picture.At({65, 70}), IsColor(255, 255, 255));
    EXPECT_THAT(picture.At({35, 70}), IsColor(0, 0, 0));
    EXPECT_THAT(picture.At({65, 30}), IsColor(0, 0, 0));
    // Turned by 180 degrees, the card at x = -6 shows its back, which is not drawn.
    EXPECT_THAT(picture.At({20, 50}), IsColor(0, 0, 0));
    // A negative scale reverses the winding of the triangles. Unless the test for fronts is
    // reversed with it, this card would vanish.
    EXPECT_THAT(picture.At({50, 20}), IsColor(255, 255, 255));
}

TEST_F(WorldPicture, ScreenPointsAgreeWithThePictureAndLeadBack) {
    OpenStage(Card("Dot", "position: [4, 3, 2], scale: 0.4"));
    Named("Eye")->transform->SetEulerAngles({-10, 35, 20});
    // A scale on the eye must not pull the picture and the screen points apart. With all three
    // angles set as well, a wrong order of rotations would also miss the small dot.
    Named("Eye")->transform->SetLocalScale(Vec3(3));
    const Vec3 dot(4, 3, 2);
    for (bool orthographic : {false, true}) {
        Camera::Main()->orthographic = orthographic;
        const Vec3 point = Camera::Main()->WorldToScreenPoint(dot);
        EXPECT_THAT(Picture().At(IVec2(point)), IsColor(255, 255, 255));
        // The way back needs the depth in the point's z, since a pixel alone stands for a whole
        // line of places.
        EXPECT_LT(glm::distance(Camera::Main()->ScreenToWorldPoint(point), dot), 1e-3f);
        const Ray ray = Camera::Main()->ScreenPointToRay(point);
        // Measured from the ray's own origin, this holds for both projections: in the orthographic
        // one the origin moves with the pixel and the direction does not.
        EXPECT_LT(glm::distance(Normalized(dot - ray.origin), ray.direction), 1e-3f);
    }
}

TEST_F(WorldPicture, EachFogModeFadesByDepthAndWhatIsLostInItIsNotDrawn) {
    OpenStage(Card("Card", "scale: 5") + R"(
- {name: Air, components: {Atmosphere: {fog: true, fogColor: [0, 0, 1, 1], fogStart: 5, fogEnd: 25, fogDensity: 0.05}}})");
    // At a depth of 10 there is left 15/20, exp(-0.5) and exp(-0.25).
    const std::pair<FogMode, int> cases[] = {
        {FogMode::Linear, 191}, {FogMode::Exponential, 155}, {FogMode::ExponentialSquared, 199}};
    for (const auto& [mode, left] : cases) {
        RenderSettings::Current().fogMode = mode;
        Named("Card")->transform->SetPosition({0, 0, 0});
        // The white card fades towards blue fog, so blue stays at 255 while red and green keep
        // what is left: 0.75 * 255 = 191 for the linear mode.
        EXPECT_THAT(Picture().At(middle), IsColor(left, left, 255));
        // At a depth of 210 the linear fog is long past its end, and exp(-10.5) leaves less than
        // one step of an 8-bit colour, so the card can be dropped unseen.
        Named("Card")->transform->SetPosition({0, 0, 200});
        Picture();
        EXPECT_EQ(list.Statistics().drawCalls, 0);
    }
    Named("Air")->SetActive(false);
    // The card is still at z = 200, where it is about two pixels wide and covers the middle. That
    // it is back shows that the fog had hidden it and not the distance.
    EXPECT_THAT(Picture().At(middle), IsColor(255, 255, 255));
}

TEST_F(WorldPicture, ASurfaceTakesTheSunAndTheAmbientLightOfItsMode) {
    OpenStage(Card("Card", "scale: 5", "shader: Matte") + R"(
- {name: Sun, rotation: [0, 60, 0], components: {Light: {color: [1, 0, 0, 1], intensity: 0.8}}}
- name: Air
  components:
    Atmosphere: {ambientSkyColor: [0, 0, 0.6, 1], ambientEquatorColor: [0, 0.4, 0, 1], ambientIntensity: 0.5})");
    // The sun meets the card at 60 degrees: 0.5 * 0.8 * 255 = 102 of red. The card's normal is
    // level, so it takes the equator's green, 0.4 * 255 = 102, and none of the sky's blue. The
    // intensity of 0.5 does not count in this mode.
    EXPECT_THAT(Picture().At(middle), IsColor(102, 102, 0));
    RenderSettings::Current().ambientMode = AmbientMode::Custom;
    // Here the ambient intensity does count and halves the green to 51.
    EXPECT_THAT(Picture().At(middle), IsColor(102, 51, 0));
    RenderSettings::Current().ambientMode = AmbientMode::Flat;
    Named<Light>("Sun")->SetEnabled(false);
    // Flat light is the sky's colour alone, whichever way the surface faces and without the
    // intensity: 0.6 * 255 = 153.
    EXPECT_THAT(Picture().At(middle), IsColor(0, 0, 153));
}

TEST_F(WorldPicture, TheSkyRisesFromTheHorizonBehindEverything) {
    OpenStage(Card("Far", "position: [-450, 450, 890], scale: 90", "color: [0, 1, 0, 1]") + R"(
- {name: Air, components: {Atmosphere: {skybox: {shader: Sky, color: [0, 0, 1, 1], color2: [1, 0, 0, 1]}}}})");
    const Bitmap picture = Picture();
    // Below the horizon the sky is all color2, and towards the top it becomes color. The eye is
    // level, so the horizon is at the middle row, and row 58 is about halfway through the change.
    EXPECT_THAT(picture.At({50, 20}), IsColor(255, 0, 0));
    EXPECT_THAT(picture.At({50, 99}), IsColor(0, 0, 255));
    EXPECT_NEAR(picture.At({50, 58}).r, 128, 40);
    // The card is 900 units deep, so -450 / 900 * 50 puts it 25 pixels left of the middle, and
    // likewise 25 above it. A sky drawn with too near a depth would cover it.
    EXPECT_THAT(picture.At({25, 75}), IsColor(0, 255, 0));
}

TEST_F(WorldPicture, ASecondCameraDrawsItsOwnLayersOverTheFirst) {
    // The layer names have to be known before the scene that uses them is opened.
    Mount("content/project.yaml", "{scenes: [Main], layers: [Default, Stage]}");
    OpenScene(R"(
- {name: Second, position: [0, 0, -10], components: {Camera: {depth: 1, clear: DepthOnly, cullingMask: [Stage]}}}
- {name: First, position: [0, 0, -10], components: {Camera: {cullingMask: [Default]}}}
)" + Card("Wall", "scale: 20", "color: [1, 0, 0, 1]") +
              Card("Behind", "layer: Stage, position: [0, 0, 5]", "color: [0, 1, 0, 1]"));
    // Second is listed first but has the greater depth, so it draws last. It clears the depth that
    // the wall left, and the green card shows although it stands 5 units behind the wall.
    EXPECT_THAT(Picture().At(middle), IsColor(0, 255, 0));
    EXPECT_THAT(Picture().At({5, 5}), IsColor(255, 0, 0));
    EXPECT_EQ(list.Statistics().drawCalls, 2);

    Named<Camera>("Second")->clear = ClearMode::Nothing;
    // With nothing cleared, the wall's depth remains and hides the card.
    EXPECT_THAT(Picture().At(middle), IsColor(255, 0, 0));
    Named<Camera>("Second")->clear = ClearMode::Color;
    // Clearing the colour wipes out what the first camera drew, also where the second draws
    // nothing.
    EXPECT_THAT(Picture().At({5, 5}), IsColor(0, 0, 0));

    EXPECT_TRUE(Named<Renderer>("Behind")->IsVisible());
    Named("Second")->SetActive(false);
    // No active camera has the Stage layer in its mask any more, and the answer changes without a
    // new picture.
    EXPECT_FALSE(Named<Renderer>("Behind")->IsVisible());
}

TEST_F(WorldPicture, TransparentMeshesAndSpritesBlendFromTheBackAndHideBehindOpaqueOnes) {
    Mount("atlases/fx.png", EncodePng({{1, 1}, {Color32()}}));
    Mount("atlases/fx.json", R"({"sprites": {"white": {"rect": [0, 0, 1, 1]}}})");
    OpenStage(Card("Near", "scale: 8", "blend: Alpha, color: [1, 0, 0, 0.5]") +
              Card("Far", "position: [0, 0, 2], scale: 8", "blend: Alpha, color: [0, 0, 1, 0.5]") +
              Card("Post", "position: [4, 0, -1]") + R"(
- {name: Between, position: [0, 0, 1], components: {SpriteRenderer: {sprite: fx/white, size: 16, color: [0, 1, 0, 0.5]}}})");
    // From the back over black, each layer at half: blue gives (0, 0, 128), green (0, 128, 64) and
    // red (128, 64, 32). The sprite lies between the two meshes, so meshes and sprites must be
    // sorted together.
    EXPECT_THAT(Picture().At(middle), IsColor(128, 64, 32));
    // Post is opaque and nearest: at a depth of 9 its x of 4 comes to 4 / 9 * 50 = 22 pixels right
    // of the middle.
    EXPECT_THAT(Picture().At({72, 50}), IsColor(255, 255, 255));

    Named<Renderer>("Far")->sortingOrder = 1;
    // The sorting order outranks depth: blue now comes last, over (128, 64, 0), though it is
    // farthest away. This works only because blended surfaces leave no depth behind that would
    // reject it.
    EXPECT_THAT(Picture().At(middle), IsColor(64, 32, 128));
    Named<Renderer>("Far")->SharedMaterial()->blend = BlendMode::Additive;
    // Additive adds half the blue and takes nothing from what is beneath: (128, 64, 0) becomes
    // (128, 64, 128).
    EXPECT_THAT(Picture().At(middle), IsColor(128, 64, 128));
}

// A fragment pays for every texture of its call, so in the world each call has one. Sprites of two atlases that take
// turns from the back each begin a call, and still blend in their order; what has no texture joins the call before it.
TEST_F(WorldPicture, EachCallInTheWorldSamplesOneTextureAndWhatBlendsKeepsItsOrder) {
    for (const auto& [atlas, color] : {std::pair{"fx", Color32(255, 0, 0)}, std::pair{"ui", Color32(0, 0, 255)}}) {
        Mount(fmt::format("atlases/{}.png", atlas), EncodePng({{1, 1}, {color}}));
        Mount(fmt::format("atlases/{}.json", atlas), R"({"sprites": {"dot": {"rect": [0, 0, 1, 1]}}})");
    }
    const auto sprite = [](std::string_view name, float z, std::string_view atlas, float alpha) {
        const std::string renderer = fmt::format("{{sprite: {}/dot, size: 8, color: [1, 1, 1, {}]}}", atlas, alpha);
        return fmt::format("- {{name: {}, position: [0, 0, {}], components: {{SpriteRenderer: {}}}}}\n", name, z,
                           renderer);
    };
    OpenStage(sprite("Far", 3, "fx", 1) + sprite("Middle", 2, "ui", 0.5f) + sprite("Near", 1, "fx", 0.5f));
    // Red, then half blue, then half red gives 0.75 of red and 0.25 of blue. Joining the two
    // sprites of the first atlas in one call would change the order and give (128, 0, 128).
    EXPECT_THAT(Picture().At(middle), IsColor(191, 0, 64));
    const Texture* fx = Resources::Load<Sprite>("fx/dot")->texture.Get();
    const Texture* ui = Resources::Load<Sprite>("ui/dot")->texture.Get();
    std::vector<const Texture*> textures;
    for (const DrawList::Command& command : list.Commands(list.Passes().front())) {
        // The command's index is looked up among the flat runs, which is right only for commands
        // of this kind.
        ASSERT_EQ(command.kind, DrawList::Command::Kind::Flat);
        textures.push_back(list.Flats().Runs()[command.index].texture);
    }
    EXPECT_THAT(textures, testing::ElementsAre(fx, ui, fx));

    // The textures of the styles one after another, a triangle each, and what becomes of them.
    const struct {
        std::vector<const Texture*> styles;
        std::vector<const Texture*> runs;
        std::vector<uint32_t> indexCounts;
    } cases[] = {
        {{fx, nullptr, fx, ui}, {fx, ui}, {9, 3}},
        {{nullptr, fx}, {fx}, {6}},
        {{nullptr, nullptr}, {nullptr}, {6}},
    };
    // A triangle without a texture joins the open run: in the first case three triangles, 9
    // indices, go to fx before ui begins a run. A run that began without a texture takes the first
    // one that comes, so the second case is one run of 6 indices.
    for (const auto& [styles, runs, indexCounts] : cases) {
        FlatBatch batch;
        for (const Texture* texture : styles) {
            batch.SetStyle({texture});
            batch.AddTriangle({.color = Color::white}, {{1, 0, 0}, {}, Color::white}, {{0, 1, 0}, {}, Color::white});
        }
        ASSERT_EQ(batch.Runs().size(), runs.size()) << styles.size();
        for (size_t run = 0; run < runs.size(); ++run) {
            EXPECT_EQ(batch.Runs()[run].texture, runs[run]);
            EXPECT_EQ(batch.Runs()[run].indexCount, indexCounts[run]);
        }
        for (size_t style = 0; style < styles.size(); ++style) {
            // Each style added three vertices, so 3 * style is the first of its own. The mark has
            // to be in the vertex, because the run that it shares may have a texture bound.
            EXPECT_EQ(batch.Vertices()[3 * style].mode, styles[style] ? 0 : FlatBatch::noTexture)
                << "what has no texture samples none";
        }
    }
}

TEST_F(WorldPicture, AnOwnMaterialChangesOneRendererAndASharedOneChangesAll) {
    OpenStage(R"(
- {name: Left, position: [-4, 0, 0], components: {MeshRenderer: {mesh: card}}}
- {name: Right, position: [4, 0, 0], components: {MeshRenderer: {mesh: "card#Card"}}})");
    const Handle<Renderer> left = Named<Renderer>("Left");
    // Asking for the own material gives this renderer a copy, so the shared one can turn blue
    // below without touching it.
    left->OwnMaterial()->NamedColor("_Color") = {1, 0, 0};
    Resources::Load<Material>("card")->color = {0, 0, 1};
    EXPECT_THAT(Picture().At({30, 50}), IsColor(255, 0, 0));
    EXPECT_THAT(Picture().At({70, 50}), IsColor(0, 0, 255));

    // The renderer is handed its own list back. Its own material is in that list and must outlive
    // the exchange, as the next line clones it.
    left->SetSharedMaterials(left->SharedMaterials());
    std::unique_ptr<Material> copy = left->SharedMaterial()->Clone();
    Named<Renderer>("Right")->SetSharedMaterial(copy.get());
    EXPECT_THAT(Picture().At({70, 50}), IsColor(255, 0, 0));
    // The renderer does not own a material set from outside. Once the copy is destroyed it has to
    // do without, and it shows the shared blue again instead of reading freed memory.
    copy.reset();
    EXPECT_THAT(Picture().At({70, 50}), IsColor(0, 0, 255));
    EXPECT_THROW(left->OwnMaterial()->NamedColor("_Colour"), std::invalid_argument);
}

TEST_F(WorldPicture, PaintTakesItsSecondToneByVertexAlphaAndItsDecalOverBoth) {
    ModelFixture roof;
    // With vertex alpha 0 the roof shows the second colour, and the door, whose vertices have 255,
    // the first. Both models name their material card, so one file serves both.
    roof.color = {255, 255, 255, 0};
    Mount("models/roof.glb", roof.Encode());
    Mount("textures/decal.png", EncodePng({{1, 1}, {{0, 255, 0, 128}}}));
    Mount("content/materials/card.yaml", "{shader: Paint, color: [1, 0, 0, 1], color2: [0, 0, 1, 1], smoothness: 0}");
    OpenStage(R"(
- {name: Air, components: {Atmosphere: {ambientMode: Flat, ambientSkyColor: [1, 1, 1, 1]}}}
- {name: Door, components: {MeshRenderer: {mesh: card}}}
- {name: Roof, position: [0, 4, 0], components: {MeshRenderer: {mesh: roof}}})");
    EXPECT_THAT(Picture().At(middle), IsColor(255, 0, 0));
    EXPECT_THAT(Picture().At({50, 70}), IsColor(0, 0, 255));

    Resources::Load<Material>("card")->NamedTexture("_Texture") = Resources::Load<Texture>("decal");
    // The decal's alpha of 128 covers about half: 128 of green, and 127 left of the red or blue
    // beneath.
    EXPECT_THAT(Picture().At(middle), IsColor(127, 128, 0));
    EXPECT_THAT(Picture().At({50, 70}), IsColor(0, 128, 127));
}

TEST_F(WorldPicture, MergedSceneryLooksTheSameInFewerDrawCallsAndIsStillCulled) {
    OpenStage(R"(
- {name: Sun, rotation: [20, 30, 0], components: {Light: {intensity: 0.4}}}
- name: Scenery
  position: [1, 2, 0]
  rotation: [0, 15, 0]
  components: {StaticScenery: {chunkSize: 50}}
  children:
    - {model: card, position: [-9, 0, 0], repeat: {count: 4, step: [3, 0, 0]}}
    - {model: card, position: [0, -6, 0], rotation: [0, 30, 0], scale: [-2, 1, 1]}
    - {model: card, position: [0, 4, 0], active: false}
    - {model: card, position: [500, 0, 0]})");
    // Matte makes the light depend on the normals, so a normal merged with the wrong rotation or
    // mirroring would change the pixels.
    Resources::Load<Material>("card")->shader = Shader::Matte;
    const Bitmap apart = Picture();
    // Nothing is merged before the first step. The four repeated cards and the mirrored one make
    // five calls; the inactive one is not drawn and the one at 500 is out of view.
    EXPECT_EQ(list.Statistics().drawCalls, 5);
    Step();
    EXPECT_TRUE(Picture().pixels == apart.pixels);
    EXPECT_EQ(list.Statistics().drawCalls, 1);
    // Five cards of two triangles. The distant card is farther off than a chunk is wide, so it was
    // not merged into the visible piece, where it would make 12.
    EXPECT_EQ(list.Statistics().triangles, 10);
}

TEST_F(WorldPicture, AStillHasSmoothEdges) {
    OpenStage(Card("Card", "scale: 5, rotation: [0, 0, 20]"));
    const auto isGrey = [](Color32 pixel) { return pixel.r > 0 && pixel.r < 255; };
    // Without extra samples a pixel is either card or background, even along the slanted edges.
    EXPECT_EQ(std::ranges::count_if(Picture().pixels, isGrey), 0);
    EXPECT_GT(std::ranges::count_if(Picture(Graphics::samplesForStills).pixels, isGrey), 100);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(WorldPicture, FragmentsAreCountedByWhatShadesThemAndNoneBeneathAnOpaquePanel) {
    constexpr double pixels = size.x * size.y;
    // An opaque panel over the lower half hides what lies beneath it, but for two pixels along its edges.
    constexpr double hiddenByThePanel = 96 * 46 / pixels;
    const struct {
        std::string_view placing;
        float alpha;
        double hidden;
    } cases[] = {
        {"", 1, hiddenByThePanel},
        {"", 0.5f, 0},
        // Turned, it would no longer be a rectangle of the screen at any other angle.
        {"rotation: [0, 0, 180], ", 1, 0},
    };
    for (const auto& [placing, alpha, hidden] : cases) {
        SCOPED_TRACE(fmt::format("{}alpha {}", placing, alpha));
        OpenStage(Card("Ground", "scale: 10") + PanelCanvas(placing, alpha, "[1, 0, 0, 0.5]"));
        Step();
        const Bitmap picture = Picture();
        const FragmentTally tally = FragmentTally::Of(graphics.CountFragments(list));
        // The ground is 20 units wide and fills the picture, so without a cover it counts as one
        // whole screen.
        EXPECT_NEAR(tally.opaque, 1 - hidden, 1e-3);
        EXPECT_EQ(tally.sky + tally.blended, 0);
        // The green layer counts where the panel does not hide it, the panel for half the screen
        // and the badge for 100 of 10,000 pixels: 0.5584 + 0.5 + 0.01 with the opaque panel, and
        // 1.51 where nothing is hidden.
        EXPECT_NEAR(tally.screen, (1 - hidden) + 0.5 + 100 / pixels, 1e-3);
        if (alpha < 1) continue;
        EXPECT_THAT(picture.At({20, 25}), IsColor(0, 0, 255));
        EXPECT_THAT(picture.At({50, 25}), IsColor(128, 0, 128));
        EXPECT_THAT(picture.At({50, 75}), IsColor(128, 255, 128));
    }
}

// No depth is cleared for the screen: it lies in front of all that the world draws, even on the near plane, and a
// cover still hides only the layers beneath its own. The badge changes in each picture, so that once the rest of the
// screen is kept it is still drawn with its depth tested, over the panel's cover at the world's nearest depth.
TEST_F(WorldPicture, TheScreenLiesInFrontOfAllTheWorldWithNoDepthClearedForIt) {
    OpenStage(Card("OnTheNearPlane", "position: [0, 0, -9.499]", "color: [1, 0, 0, 1]") +
              PanelCanvas("", 1, "[1, 1, 1, 0.5]"));
    const struct {
        std::string_view screen;
        Color badge;
        Color32 overThePanel;
    } pictures[] = {{"drawn anew", {1, 1, 1, 0.5f}, {128, 128, 255}},
                    {"over the kept rest", {1, 0, 0, 0.5f}, {128, 0, 128}}};
    for (const auto& [screen, badge, overThePanel] : pictures) {
        SCOPED_TRACE(screen);
        Named<Image>("Badge")->color = badge;
        Step();
        const Bitmap drawn = Picture();
        // The red card fills the view right behind the near plane, and half of the green layer
        // still goes over it.
        EXPECT_THAT(drawn.At({50, 75}), IsColor(128, 128, 0));
        EXPECT_THAT(drawn.At({20, 25}), IsColor(0, 0, 255));
        EXPECT_THAT(drawn.At({50, 25}), IsColor(overThePanel.r, overThePanel.g, overThePanel.b));
    }
    // Without this check the second round could pass by drawing everything anew, and the kept rest
    // would go untested.
    EXPECT_NE(list.Flats().StillKey(), 0);
}

}  // namespace
}  // namespace engine
