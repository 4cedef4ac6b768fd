/*
 * Builds the object tree of a scene or a prefab in two passes. The first walks the nodes, creates
 * objects and components, reads the objects' own fields at once and queues the components' fields.
 * Finish then reads that queue in order, verifies the components and announces them as loaded.
 * Because a prefab is applied before the node that uses it, the queue's order alone makes the
 * outer file win. A builder that is dropped before Finish completes destroys what it made.
 */
#include "engine/assets/TreeBuilder.h"

#include <deque>

#include <fmt/format.h>

#include "engine/assets/Files.h"
#include "engine/assets/Project.h"
#include "engine/assets/References.h"
#include "engine/render/Model.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The keys of a node by what they concern: the object, its transform, and the rest, which the
// builder handles case by case. A key in none of the three lists is an error.
constexpr std::string_view objectKeys[] = {"name", "active", "tag", "layer"};
constexpr std::string_view poseKeys[] = {"position", "rotation", "scale"};
constexpr std::string_view otherKeys[] = {"at", "prefab", "model", "rect", "repeat", "components", "children", "set"};

/// Lays a node out in a row.
struct Repetition {
    // The defaults describe a single object, so a node without "repeat" goes through the same loop
    // once.
    int count = 1;
    Vec3 step;

    void Describe(Fields& fields) {
        fields("count", count)("step", step);
        fields.Check(count >= 1 && count <= 10'000, "count must be from 1 to 10000");
    }
};

void CheckKeys(const Data& node) {
    for (const Data& member : node.Members()) {
        const auto isIn = [&](const auto& keys) { return std::ranges::count(keys, member.Key()) != 0; };
        if (isIn(objectKeys) || isIn(poseKeys) || isIn(otherKeys)) continue;
        member.Fail(fmt::format("unknown field; expected one of {}, {}, {}", fmt::join(objectKeys, ", "),
                                fmt::join(poseKeys, ", "), fmt::join(otherKeys, ", ")));
    }
}

/// Makes all objects and components first, and reads the components' fields afterwards, so that a field can refer to
/// anything in the tree. A prefab is built and then changed by the node that uses it: the later word holds.
class TreeBuilder {
public:
    explicit TreeBuilder(bool isScene) { scopes.push_back({{}, isScene, nullptr, &keys}); }

    /// Takes down what a failed build has left.
    ~TreeBuilder() {
        if (!finished) Service<World>().Destroy(made);
    }

    const std::vector<GameObject*>& Roots() const { return scopes.front().roots; }

    void AddRoot(const Data& node, const std::string& defaultName) { Add(node, nullptr, scopes.front(), defaultName); }

    void Finish() {
        // Entries are read in the order they were queued, so a later one overwrites the same field
        // of an earlier one.
        for (const Pending& read : pending) {
            const Fields fields(*read.component);
            if (read.field.empty()) {
                fields.Read(*read.data, read.context);
            } else {
                fields.ReadOne(read.field, *read.data, read.context);
            }
        }
        // Verifying waits until everything is read, because a later entry may still supply or
        // change a field.
        for (const Pending& read : pending) Fields(*read.component).Verify(*read.data);
        for (const GameObject* root : Roots()) AnnounceLoaded(*root);
        // Set last: if reading, verifying or OnLoaded throws, the destructor still takes the tree
        // down.
        finished = true;
    }

private:
    /// A component's mapping of fields, or with `field` the value of one.
    struct Pending {
        Component* component;
        const Data* data;
        std::string field;
        ReadContext context;
    };

    static ReadContext ContextOf(GameObject& origin, const Scope& scope) {
        ReadContext context = Service<Project>().context;
        context.origin = &origin;
        context.scope = &scope;
        return context;
    }

    static void AnnounceLoaded(const GameObject& object) {
        // A parent's components hear of it before those of its children.
        for (const auto& component : object.Components()) component->OnLoaded();
        for (const Transform* child : object.transform->Children()) AnnounceLoaded(*child->gameObject);
    }

    void Add(const Data& node, GameObject* parent, Scope& scope, const std::string& defaultName) {
        if (!node.IsMap()) node.FailExpecting("an object, such as {name: Thing}");
        if (const Data* at = node.Find("at")) {
            if (!parent) at->Fail("only a child can change an existing object");
            if (node.Find("prefab") || node.Find("repeat")) at->Fail("an existing object takes no prefab or repeat");
            // The path is seen from the parent, so "./Wheel" is a child of the object whose
            // "children" list holds this node.
            GameObject& existing = FindObjectAt(at->Text(), *at, ContextOf(*parent, scope));
            if (const Data* model = node.Find("model")) Resources::Read<Model>(*model)->BuildUnder(existing);
            return Apply(node, existing, scope);
        }

        const Data* repeat = node.Find("repeat");
        const auto row = repeat ? Read<Repetition>(*repeat) : Repetition();
        for (int i = 0; i < row.count; ++i) {
            GameObject& object = Create(node, parent, defaultName);
            // The root joins its scope before it is applied, since paths inside the node may
            // already start from it.
            if (!parent) scope.roots.push_back(&object);
            Apply(node, object, scope);
            Transform& transform = *object.transform;
            // The shift comes after Apply, which sets the position from the node. A position of 2
            // and a step of 3 along one axis give 2, 5 and 8 for a count of 3.
            if (i > 0) transform.SetLocalPosition(transform.LocalPosition() + row.step * static_cast<float>(i));
        }
    }

    /// The node and the prefabs that it builds on, the node first.
    std::vector<const Data*> Lineage(const Data& node) const {
        std::vector<const Data*> lineage{&node};
        while (const Data* prefab = lineage.back()->Find("prefab")) {
            const std::string file = PrefabFile(prefab->Text());
            if (!Service<Files>().Exists(file)) prefab->Fail(file + ": no such file");
            const Data* next = &Service<Files>().Yaml(file);
            // The first check finds prefabs that build on each other in a ring. The second finds a
            // prefab used again somewhere among its own children, which the chain of one node does
            // not show.
            if (std::ranges::count(lineage, next) || std::ranges::count(applying, next)) {
                prefab->Fail(fmt::format("the prefab \"{}\" contains itself", prefab->Text()));
            }
            lineage.push_back(next);
        }
        return lineage;
    }

    /// What the node says under that key, or else the nearest of its prefabs.
    const Data* Outermost(const Data& node, std::string_view key) const {
        for (const Data* data : Lineage(node)) {
            if (const Data* value = data->Find(key)) return value;
        }
        return nullptr;
    }

    GameObject& Create(const Data& node, GameObject* parent, std::string name) {
        // The kind of transform is fixed when the object is created, so the prefabs are searched
        // for a "rect" beforehand. A child of a rectangle is one too; if nothing gives it a
        // "rect", it is stretched.
        const bool hasRect = Outermost(node, "rect");
        const bool isRect = hasRect || (parent && IsA<RectTransform>(*parent->transform));
        // For "cars/Red" the object is called "Red". A "name" in the prefab or the node replaces
        // this in Apply.
        if (const Data* prefab = node.Find("prefab"); prefab && name.empty()) {
            name = prefab->Text().substr(prefab->Text().rfind('/') + 1);
        }

        GameObject& object = Service<World>().CreateDormant(
            std::move(name), isRect ? &MakeObject<RectTransform> : &MakeObject<Transform>,
            parent ? parent->transform : nullptr);
        if (!parent) made.push_back(&object);
        // The parent's layer is the starting point; a "layer" in the prefab or the node is applied
        // later and can change it.
        if (parent) object.layer = parent->layer;
        if (isRect && !hasRect) static_cast<RectTransform*>(object.transform)->Stretch();
        // The model is built before the node is applied, so that components, children and
        // overrides can refer to the objects it brings. Only the nearest model in the chain is
        // built.
        if (const Data* model = Outermost(node, "model")) Resources::Read<Model>(*model)->BuildUnder(object);
        return object;
    }

    void Apply(const Data& node, GameObject& object, Scope& scope) {
        CheckKeys(node);
        applying.push_back(&node);
        // The prefab is applied to the same object first, and applies its own prefab in turn. It
        // gets a scope with this object as its root, so its paths mean the same wherever it is
        // used, while "//" can still search outwards.
        if (node.Find("prefab")) {
            Apply(*Lineage(node)[1], object, scopes.emplace_back(Scope{{&object}, false, &scope, &keys}));
        }

        const ReadContext context = ContextOf(object, scope);
        // Keys that belong to the steps below are skipped here: ReadNodeField returns false for
        // them, and CheckKeys has already refused unknown ones.
        for (const Data& member : node.Members()) ReadNodeField(object, member.Key(), member, context);
        if (const Data* components = node.Find("components")) {
            for (const Data& entry : components->Members()) AddComponent(object, entry, context);
        }
        if (const Data* children = node.Find("children")) {
            for (const Data& child : children->Items()) Add(child, &object, scope, "");
        }
        // Overrides come last, because their paths may lead to components and children that were
        // only just added.
        if (const Data* overrides = node.Find("set")) {
            for (const Data& entry : overrides->Members()) Override(entry, context);
        }
        applying.pop_back();
    }

    /// Reads what belongs to the object itself or its transform. False for any other key.
    static bool ReadNodeField(GameObject& object, std::string_view key, const Data& value, const ReadContext& context) {
        // The layer does not go through Fields like the other object keys, because a change must
        // also reach the children that a prefab or model has already brought.
        if (key == "layer") {
            SetLayer(object, object.layer, Read<Layer>(value));
        } else if (std::ranges::count(objectKeys, key)) {
            Fields(object).ReadOne(key, value, context);
        } else if (std::ranges::count(poseKeys, key)) {
            Fields(*object.transform).ReadOne(key, value, context);
        } else if (key == "rect") {
            if (!IsA<RectTransform>(*object.transform)) value.Fail(object.Path() + " is no rectangle");
            Fields(*object.transform).Read(value, context);
        } else {
            return false;
        }
        return true;
    }

    /// The children that have no layer of their own follow.
    static void SetLayer(GameObject& object, Layer from, Layer to) {
        // Stops at a child on a different layer and leaves everything below it alone. If a parent
        // on A has children on A and B, moving it to C leaves them on C and B.
        if (object.layer != from) return;
        object.layer = to;
        for (const Transform* child : object.transform->Children()) SetLayer(*child->gameObject, from, to);
    }

    void AddComponent(GameObject& object, const Data& entry, const ReadContext& context) {
        const ContentType& type = ComponentTypeOf(entry.Key(), entry);
        // Each object has its transform from Create, and the factory's address tells whether the
        // entry asks for another.
        if (type.make == &MakeObject<Transform> || type.make == &MakeObject<RectTransform>) {
            entry.Fail("write position, rotation, scale or rect on the object itself");
        }
        // The key decides whether an entry adds or changes. If a prefab and the node using it both
        // write "Type", there is one component with two queued entries, and the node's is read
        // last; "Type#other" makes a second component.
        Component*& component = keys[{&object, entry.Key()}];
        if (!component && entry.Key() == type.name) component = FindUnkeyed(object, type);
        if (!component) component = &object.AddComponent(type.make);
        pending.push_back({component, &entry, "", context});
    }

    /// A component of exactly that type that a model has brought.
    Component* FindUnkeyed(const GameObject& object, const ContentType& type) const {
        // Components that already have a key are passed over, so a plain "Type" does not take one
        // written as "Type#label". Comparing factories rules out derived types, which the type's
        // test could accept.
        for (const auto& component : object.Components()) {
            if (component->Factory() != type.make) continue;
            const auto isThis = [&](const auto& entry) { return entry.second == component.get(); };
            if (std::ranges::none_of(keys, isThis)) return component.get();
        }
        return nullptr;
    }

    /// "Path/Type.field", "Path/object.active" or "Path/rect.size"; without a path, the object itself.
    void Override(const Data& entry, const ReadContext& context) {
        const std::string& key = entry.Key();
        // "Body/Wheel.size" has its slash at 4 and its dot at 10, which gives the path "Body", the
        // part "Wheel" and the field "size". Without a slash, start wraps to 0 and the empty path
        // means the origin.
        const size_t start = key.rfind('/') + 1;
        const size_t dot = key.rfind('.');
        // A dot before the last slash belongs to an object's name and does not count.
        if (dot == std::string::npos || dot < start) entry.Fail("expected Path/Component.field");
        GameObject& object = FindObjectAt(key.substr(0, start ? start - 1 : 0), entry, context);
        const std::string part = key.substr(start, dot - start);
        const std::string field = key.substr(dot + 1);

        if (part == "object") {
            // Fields of the object and its transform are set at once. "Path/object.position" works
            // as well, since ReadNodeField also takes the pose keys.
            if (!ReadNodeField(object, field, entry, context)) entry.Fail("an object has no such field");
        } else if (part == "rect") {
            Fields(*object.transform).ReadOne(field, entry, context);
        } else if (Component* component = FindComponentByKey(object, part, entry, *context.scope)) {
            // Queued behind the component's own entries, so this single field overrides them in
            // Finish.
            pending.push_back({component, &entry, field, context});
        } else {
            entry.Fail(fmt::format("{} has no {}", object.Path(), part));
        }
    }

    // One table serves the whole tree. The object is part of the key, so different objects can use
    // the same component key.
    ComponentKeys keys;
    // A deque does not move its elements when it grows at the end. Queued contexts and inner
    // scopes hold pointers to these scopes until Finish is done.
    std::deque<Scope> scopes;
    // The nodes whose Apply is under way, the outermost first. Lineage checks new prefabs against
    // them.
    std::vector<const Data*> applying;
    std::vector<Pending> pending;
    // Just the objects made without a parent.
    std::vector<GameObject*> made;
    bool finished = false;
};

}  // namespace

std::string PrefabFile(const std::string& path) {
    return fmt::format("content/prefabs/{}.yaml", path);
}

namespace {

/// An entry `{scene: <name>}` brings in every object of that scene, as if written in its place.
void AddSceneRoots(TreeBuilder& builder, const std::string& name, int depth) {
    // The first scene has depth 0 and one at depth 8 may bring in no more, so a chain can be nine
    // scenes long. Only depth is limited, so the same scene may be brought in more than once.
    constexpr int deepest = 8;
    for (const Data& node : Service<Files>().Yaml(fmt::format("content/scenes/{}.yaml", name)).Items()) {
        const Data* included = node.IsMap() ? node.Find("scene") : nullptr;
        if (!included) {
            builder.AddRoot(node, "");
            continue;
        }
        if (depth >= deepest) node.Fail("scenes bring each other in too deeply: is one bringing in itself?");
        AddSceneRoots(builder, included->Text(), depth + 1);
    }
}

}  // namespace

std::vector<GameObject*> BuildScene(const std::string& name) {
    TreeBuilder builder(true);
    // Included scenes feed the same builder and thus share one scope, so references can cross from
    // one to another whatever their order.
    AddSceneRoots(builder, name, 0);
    builder.Finish();
    return builder.Roots();
}

void BuildTemplate(const Data& node, const std::string& defaultName, Handle<GameObject>& root) {
    TreeBuilder builder(false);
    // A repeated node would make several roots, and the handle can hold only one.
    if (node.IsMap() && node.Find("repeat")) node.Fail("a template is one object: repeat its children");
    builder.AddRoot(node, defaultName);
    // This has to stand between the two calls: the objects exist by now, and a field read in
    // Finish may ask for this very template.
    root = builder.Roots().front();
    builder.Finish();
}

}  // namespace engine
