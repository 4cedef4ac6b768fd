/*
 * Loads scenes, prefabs, styles, settings and bundles from text mounted under file paths, then
 * checks the objects that result or the message of the error. Lamp is the component being filled:
 * its Describe names the fields the text may set, with a number, an enum, a list, references, an
 * asset and a call among them. The fixture mounts a palette, a styles file and one prefab for the
 * tests to build on. Further files are mounted by a test before it loads whatever refers to them.
 */
#include "engine/assets/Bundle.h"
#include "engine/assets/Calls.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"
#include "support/Probe.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

enum class Glow { Off = -1, Dim = 2, Null = 100 };

// Lets an enumerator have another spelling in content than in C++: Null is written NULL, both when
// read and in the list of accepted names in an error.
[[maybe_unused]] std::string_view RenamedMember(Glow glow) {
    return glow == Glow::Null ? "NULL" : "";
}

struct LampSettings : Asset {
    void Describe(Fields& fields) override { fields("watts", watts)("volts", volts)("spare", spare); }

    int watts = 0;
    int volts = 0;
    // A reference to its own type, so that two settings files can name each other.
    Handle<LampSettings> spare;
};
CONTENT_TYPE(LampSettings);

struct Lamp : Component {
    // An element of a list needs no base class, just a Describe of its own.
    struct Socket {
        Handle<Transform> at;
        void Describe(Fields& fields) { fields("at", at); }
    };

    void Describe(Fields& fields) override {
        fields("color", color)("glow", glow)("size", size)("sockets", sockets)("next", next)("any", any);
        fields("settings", settings)("onLit", onLit);
        // Rejects a value that parses well but makes no sense: "size: 0" is a valid number and
        // still ends in an error that names Lamp.
        fields.Check(size > 0, "size must be above 0");
        // Offers Grow by name to calls written in content, such as "call: Lamp.Grow, with: 3". A
        // name not offered here is an error at load.
        fields.Action("Grow", this, &Lamp::Grow);
    }
    // Stays empty on an object that never woke, which tells a prefab pattern from a live copy. The
    // value also shows whether the position was set before Awake ran.
    void Awake() override { wokeAt = transform->Position(); }
    void Grow(float by) { size += by; }

    Color color;
    Glow glow = Glow::Off;
    float size = 1;
    std::vector<Socket> sockets;
    Handle<Lamp> next;
    Handle<Component> any;
    Handle<LampSettings> settings;
    Calls onLit;
    std::optional<Vec3> wokeAt;
};
CONTENT_TYPE(Lamp);

class Content : public EngineTest {
protected:
    Content() {
        Mount("content/palette.yaml", "gold: '#ffcc00'");
        // huge takes glow from big and replaces its size with 9, while loop builds on itself and
        // serves the error test.
        Mount("content/styles.yaml", "{big: {size: 5, glow: Dim}, huge: {style: big, size: 9}, loop: {style: loop}}");
        // Paths in a prefab are resolved inside each use of it: /Head/Bulb becomes Plain/Head/Bulb
        // in one object and Fancy/Head/Bulb in another.
        Mount("content/prefabs/post.yaml", R"(
components:
  Lamp: {size: 2, sockets: [{at: /Head/Bulb}], next: ./Head, onLit: {call: Lamp.Grow, on: ./Head, with: 3}}
children:
  - {name: Head, position: [0, 4, 0], components: {Lamp: }, children: [{name: Bulb}]})");
    }

    std::string ErrorOf(const std::string& scene) {
        try {
            OpenScene(scene);
        } catch (const ContentError& error) {
            return error.what();
        }
        // Contains none of the expected messages, so a scene that loads by mistake fails the
        // comparison and shows this text.
        return "no error";
    }
};

TEST_F(Content, APrefabIsChangedByTheObjectThatUsesIt) {
    // Fancy changes the prefab in three ways: its own Lamp fields, paths under "set", and
    // children, where "at" adds components to the existing Bulb. The marks #a and #b tell two
    // Lamps on one object apart, and Fence later refers to the second by that mark. A "." under
    // "set" means Fancy itself, even for a field on Head.
    OpenScene(R"(
- {name: Plain, prefab: post}
- name: Fancy
  prefab: post
  components: {Lamp: {style: huge, color: gold/0.5, next: /Plain}}
  set: {Head/Lamp.glow: "NULL", Head/Lamp.next: ., Head/Bulb/object.active: false}
  children:
    - {at: Head/Bulb, components: {Lamp#a: , Lamp#b: {size: 7}, Probe: }}
    - {name: Fence, repeat: {count: 3, step: [2, 0, 0]}, components: {Lamp: {any: "//Fancy//Bulb:Lamp#b"}}})");
    const auto plain = Named<Lamp>("Plain");
    const auto fancy = Named<Lamp>("Fancy");
    const auto head = fancy->transform->Find("Head")->GetComponent<Lamp>();
    EXPECT_EQ(plain->size, 2);
    EXPECT_EQ(plain->sockets.at(0).at->gameObject->Path(), "Plain/Head/Bulb");
    EXPECT_EQ(fancy->sockets.at(0).at->gameObject->Path(), "Fancy/Head/Bulb");
    EXPECT_FALSE(fancy->sockets.at(0).at->gameObject->IsActiveSelf());
    EXPECT_EQ(fancy->size, 9);
    EXPECT_EQ(fancy->glow, Glow::Dim);
    // Hex cc is 204, and 204 / 255 is 0.8; the part after the slash is the alpha.
    EXPECT_EQ(fancy->color, (Color{1, 0.8f, 0, 0.5f}));
    EXPECT_EQ(fancy->next, plain);
    EXPECT_EQ(head->glow, Glow::Null);
    EXPECT_EQ(head->next, fancy);
    // Head is child 0 and the three fences are 1 to 3, so child 3 has moved two steps of 2.
    EXPECT_EQ(fancy->transform->GetChild(3)->Position().x, 4);
    EXPECT_EQ(Named<Lamp>("Fence")->any.As<Lamp>()->size, 7);
}

TEST_F(Content, ACopyRefersToItselfAndWakesInItsPlace) {
    OpenScene(R"(
- {name: Outside, position: [0, 0, 7], components: {Lamp: {next: {prefab: post, set: {Lamp.size: 6}}}}}
- {name: Live, prefab: post, set: {Head/Lamp.next: /Outside}})");
    const auto outside = Named<Lamp>("Outside");
    const auto pattern = outside->next;
    const auto copy = Instantiate(pattern, Vec3(5, 0, 0), Quat());
    // An inline prefab in a reference field gives a pattern that is not awake; only copies of it
    // wake.
    EXPECT_FALSE(pattern->wokeAt);
    EXPECT_EQ(copy->size, 6);
    // The copy is placed at (5, 0, 0) and Head sits 4 above it. Had Awake run before the placing,
    // this would read (0, 4, 0).
    EXPECT_EQ(copy->next->wokeAt, Vec3(5, 4, 0));
    EXPECT_TRUE(copy->sockets.at(0).at->IsChildOf(copy->transform));
    copy->onLit();
    // The call was carried over to the copy's own Head: 1 + 3 = 4 there, while the pattern's Head
    // keeps 1.
    EXPECT_EQ(copy->next->size, 4);
    EXPECT_EQ(pattern->next->size, 1);

    const auto twin = Instantiate(Named<Lamp>("Live"), outside->transform);
    EXPECT_EQ(twin->wokeAt, Vec3(0, 0, 7));
    // A reference that leads out of the copied tree is kept as it is, unlike those within it.
    EXPECT_EQ(twin->next->next, outside);
}

TEST_F(Content, SettingsAreSharedBuildOnEachOtherAndMayNameEachOther) {
    Mount("content/resources/Lamps/Street.yaml", "{type: LampSettings, watts: 60, volts: 230, spare: Lamps/Dim}");
    // Dim gets its type and volts from Street and replaces watts and spare. The two refer to each
    // other, yet loading ends, and following spare twice leads back to the same object.
    Mount("content/resources/Lamps/Dim.yaml", "{base: Lamps/Street, watts: 5, spare: Lamps/Street}");
    OpenScene(R"(
- {name: A, components: {Lamp: {settings: Lamps/Street}}}
- {name: B, components: {Lamp: {settings: {watts: 3}}}})");
    const auto street = Resources::Load<LampSettings>("Lamps/Street");
    EXPECT_EQ(Named<Lamp>("A")->settings, street);
    EXPECT_EQ(street->spare->watts, 5);
    EXPECT_EQ(street->spare->volts, 230);
    EXPECT_EQ(street->spare->spare, street);
    EXPECT_EQ(Named<Lamp>("B")->settings->watts, 3);
    EXPECT_FALSE(Resources::TryLoad<LampSettings>("Lamps/Absent"));
}

TEST_F(Content, AnErrorGivesFileLineAndWhatWasExpectedAndLeavesNothingBehind) {
    // These two contain each other. The error is reported where the ring closes, in inner.yaml,
    // and not in the scene that started it.
    Mount("content/prefabs/outer.yaml", "children: [{prefab: inner}]");
    Mount("content/prefabs/inner.yaml", "children:\n  - {prefab: outer}");
    Mount("content/prefabs/self.yaml", "prefab: self");
    const struct {
        const char *line, *message;
    } cases[] = {
        {"components: {Lamp: {colour: gold}}", ".yaml:2: unknown field \"colour\"; expected one of enabled, color"},
        {"components: {Lamp: {size: big}}", ".yaml:2: size: expected a number, found \"big\""},
        {"components: {Lamp: {size: 0}}", ".yaml:2: Lamp: size must be above 0"},
        {"components: {Lamp: {glow: Bright}}", ".yaml:2: glow: expected one of Off, Dim, NULL"},
        {"components: {Lamp: {color: mauve}}", ".yaml:2: color: expected a colour"},
        {"components: {Lamp: {style: loop}}", "styles.yaml:1: style: the style builds on itself"},
        {"components: {Lamp: {next: ./Nobody}}", ".yaml:2: next: there is no object \"./Nobody\" as seen from A"},
        {"components: {Lamp: {settings: Absent}}", ".yaml:2: settings: content/resources/Absent.yaml: no such file"},
        {"components: {Lamp: {onLit: Lamp.Shrink}}", ".yaml:2: onLit: Lamp offers no action Shrink"},
        {"components: {Lamp: {onLit: {call: Lamp.Grow, with: lots}}}", ".yaml:2: with: expected a number"},
        {"components: {Lump: }", ".yaml:2: expected the name of a component, found \"Lump\""},
        {"children: [{components: {Lamp: {next: ..}}}]", ".yaml:2: next: A has no Lamp"},
        {"position: [1, 2, 3, 4]", ".yaml:2: position: expected 3 numbers"},
        {"postion: 1", ".yaml:2: postion: unknown field"},
        {"name: B", ".yaml:2: \"name\" is given twice"},
        {"children: [}", ".yaml:2: illegal flow end"},
        {"prefab: outer", "inner.yaml:2: prefab: the prefab \"outer\" contains itself"},
        {"prefab: self", "self.yaml:1: prefab: the prefab \"self\" contains itself"},
    };
    for (const auto& [line, message] : cases)
        EXPECT_THAT(ErrorOf(fmt::format("- name: A\n  {}", line)), HasSubstr(message));
    Step();
    // A scene that fails halfway must take its objects with it, so the world is empty after all
    // these attempts.
    EXPECT_EQ(Service<World>().CountAll().objects, 0u);
}

TEST_F(Content, ABundleHandsOutItsTemplatesAndADamagedOneIsNamed) {
    Mount("bundles/posts", R"({"Tall": {"source": "content/bundles/posts/Tall.yaml", "text": "prefab: post"},
                               "Tall.v2": {"text": "prefab: post", "source": "content/bundles/posts/Tall.v2.yaml"}})");
    Mount("bundles/cut", R"({"Tall": {"sour)");
    Mount("bundles/numbered", R"({"Tall": {"source": "content/bundles/numbered/Tall.yaml", "text": 3}})");
    BundleRequest request("posts");
    // The request finishes over some frames, and its result is read only after IsDone.
    StepUntil([&] { return request.IsDone(); });
    EXPECT_EQ(Instantiate(request.Result()->Load("Tall"))->transform->Find("Head")->gameObject->Path(), "Tall/Head");
    EXPECT_THAT(request.Result()->TemplateNames(), ElementsAre("Tall", "Tall.v2"));
    EXPECT_FALSE(request.Result()->Load("Short"));

    EXPECT_FALSE(Bundle::Open("cut"));
    EXPECT_FALSE(Bundle::Open("numbered"));
    // A damaged bundle gives an empty result and one logged error instead of an exception.
    // ElementsAre requires exactly these two, in order.
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre(HasSubstr("\"cut\""), HasSubstr("\"numbered\"")));
}

TEST_F(Content, APartOfABundlesCatalogueIsBuiltWithoutTheOthers) {
    // Building the second part would fail on its model, which is not there.
    Mount("bundles/parts", R"({"Kit": {"source": "content/bundles/parts/Kit.yaml", "text":
        "children:\n  - {name: Post, prefab: post}\n  - {name: Lost, components: {MeshRenderer: {mesh: lost}}}"}})");
    const std::shared_ptr<Bundle> bundle = Bundle::Open("parts");
    const Handle<GameObject> post = bundle->LoadPart("Kit", "Post");
    ASSERT_TRUE(post);
    // Asking again returns the same object and does not build the part a second time.
    EXPECT_EQ(post, bundle->LoadPart("Kit", "Post"));
    EXPECT_EQ(Instantiate(post)->transform->Find("Head")->gameObject->Path(), "Post/Head");
    EXPECT_FALSE(bundle->LoadPart("Kit", "Missing"));
    EXPECT_FALSE(bundle->LoadPart("Other", "Post"));
    // Loading the whole template reaches Lost and its absent mesh, which proves that LoadPart had
    // built Post alone.
    EXPECT_THROW(bundle->Load("Kit"), ContentError);
}

}  // namespace
}  // namespace engine
