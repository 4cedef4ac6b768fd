/*
 * Reads scenery and palette files into Part and Palette values. PartOf ties each field name to a
 * member of a new Part, lets Fields fill them from the data, and then has Verify check the whole.
 * Fields with a short spelling go through Spelt and a small reader of their own. Parts and PartOf
 * call each other, so groups can nest to any depth.
 */
#include "bake/scenery/Part.h"

#include "bake/Files.h"
#include "engine/assets/Fields.h"

namespace bake::scenery {
namespace {

using engine::Data;
using engine::Fields;
using engine::Read;

/// Describes a field whose spelling `read` knows.
void Spelt(Fields& fields, std::string_view name, auto& value, auto read) {
    // The reader holds `value` by reference, so the Part must stay in place until Fields::Read is
    // done.
    fields.Shorthand(name, [&value, read](const Data& data, const engine::ReadContext&) { value = read(data); });
}

/// One number stands for all.
template <class Vector>
Vector Uniform(const Data& data) {
    // `ring: 4` gives (4, 4), which is a ring of one fixed radius.
    return data.IsScalar() ? Vector(Read<float>(data)) : Read<Vector>(data);
}

/// Two numbers are x and z.
Vec3 Offset(const Data& data) {
    // [3, 4] becomes (3, 0, 4).
    if (data.Items().size() != 2) return Read<Vec3>(data);
    const Vec2 onGround = Read<Vec2>(data);
    return {onGround.x, 0, onGround.y};
}

/// One number is a heading.
Vec3 Angles(const Data& data) {
    return data.IsScalar() ? engine::worldUp * Read<float>(data) : Read<Vec3>(data);
}

// A count of 0 on one axis would leave the grid without copies, so it is refused here.
glm::ivec3 Counts(const Data& data) {
    const auto [x, y, z] = Read<std::array<int, 3>>(data);
    if (std::min({x, y, z}) < 1) data.FailExpecting("counts of at least 1");
    return {x, y, z};
}

std::vector<Vec3> Places(const Data& data) {
    std::vector<Vec3> places;
    for (const Data& place : data.Items()) {
        // The third number is a heading, unlike in Offset: [3, 4] becomes (3, 4, 0), with x 3, z 4
        // and no turn.
        places.push_back(place.Items().size() == 2 ? Vec3(Read<Vec2>(place), 0) : Read<Vec3>(place));
    }
    return places;
}

// Mirror::None has no spelling, as leaving the field out already means that.
Mirror MirrorAxis(const Data& data) {
    if (data.Text() != "x" && data.Text() != "z") data.FailExpecting("x or z");
    return data.Text() == "x" ? Mirror::X : Mirror::Z;
}

// A single colour becomes a list of one. An empty list is refused because the choice is made by a
// remainder of the list's size. A field left out still gives an empty list, which stands for no
// choice at all.
ColorChoice Choice(const Data& data) {
    if (data.IsScalar()) return {data.Text()};
    if (data.Items().empty()) data.FailExpecting("a colour or a list of colours");
    return Read<ColorChoice>(data);
}

// The map sorts by name, so shuffled colours are drawn in that order and not in the order of the
// file.
std::map<std::string, ColorChoice> Choices(const Data& data) {
    std::map<std::string, ColorChoice> choices;
    for (const Data& member : data.Members()) choices[member.Key()] = Choice(member);
    return choices;
}

void Describe(Fields& fields, Form& form) {
    fields("box", form.box)("cylinder", form.cylinder)("lathe", form.lathe)("ball", form.ball)("beam", form.beam);
    fields("prism", form.prism)("panel", form.panel)("patch", form.patch)("disc", form.disc)("arc", form.arc);
    fields("text", form.text)("sides", form.sides)("width", form.width)("depth", form.depth)("rough", form.rough);
    fields("fine", form.fine)("pointed", form.pointed);
    Spelt(fields, "taper", form.taper, Uniform<Vec2>);
}

void Describe(Fields& fields, Layout& layout) {
    fields("layer", layout.layer)("count", layout.count)("span", layout.span)("scatter", layout.scatter);
    fields("clear", layout.clear)("vary", layout.vary)("spin", layout.spin);
    Spelt(fields, "at", layout.at, Offset);
    Spelt(fields, "turn", layout.turn, Angles);
    Spelt(fields, "scale", layout.scale, Uniform<Vec3>);
    Spelt(fields, "step", layout.step, Offset);
    Spelt(fields, "grid", layout.grid, Counts);
    Spelt(fields, "ring", layout.ring, Uniform<Vec2>);
    Spelt(fields, "places", layout.places, Places);
    Spelt(fields, "mirror", layout.mirror, MirrorAxis);
}

// Needs the data as well as the part, because the members alone do not show which fields were
// written: a `text` that is given but empty still counts as a shape. The checks on numbers also
// pass for the defaults.
void Verify(const Part& part, const Data& data) {
    constexpr std::string_view shapes[] = {"box",   "cylinder", "lathe", "ball", "beam", "prism",
                                           "panel", "patch",    "disc",  "arc",  "text"};
    const auto given = [&](std::string_view name) { return data.Find(name) != nullptr; };
    if (std::ranges::count_if(shapes, given) > 1) data.Fail("a part has one shape");
    if (part.form.sides < 1) data.Fail("sides must be at least 1");
    if (part.layout.count < 1) data.Fail("count must be at least 1");
    // Without the field the list is empty too, and that is fine, so only a beam that was given is
    // checked.
    if (given("beam") && part.form.beam.size() < 2) data.Fail("a beam needs two points");
    if (given("prism") && part.form.prism.size() < 3) data.Fail("a prism needs three points");
}

std::vector<Part> Parts(const Data& data);

// `ignored` names keys that are no field of a part. Parts hands over none, so `kind` is passed
// over only at the top of a file.
Part PartOf(const Data& data, std::span<const std::string_view> ignored = {}) {
    Part part;
    // BuildPart puts this before the message of an error that arises while the part is built.
    part.origin = data.Where();
    Fields fields;
    Describe(fields, part.form);
    Describe(fields, part.layout);
    fields("use", part.use)("seed", part.seed)("bands", part.bands)("shuffle", part.shuffle);
    fields("material", part.material)("shadow", part.shadow)("node", part.node)("haze", part.haze);
    Spelt(fields, "color", part.color, Choice);
    Spelt(fields, "top", part.top, Choice);
    Spelt(fields, "colors", part.colors, Choices);
    Spelt(fields, "parts", part.parts, Parts);
    // The members are filled only here, through the references taken above, so Verify has to come
    // after.
    fields.Read(data, {}, ignored);
    Verify(part, data);
    return part;
}

std::vector<Part> Parts(const Data& data) {
    std::vector<Part> parts;
    for (const Data& item : data.Items()) parts.push_back(PartOf(item));
    return parts;
}

}  // namespace

Part ReadPart(const std::filesystem::path& file) {
    return PartOf(Data::Parse(ReadFile(file), file.string()), std::array<std::string_view, 1>{"kind"});
}

// A name given twice keeps its last colour, since Set overwrites.
Palette ReadPalette(const std::filesystem::path& file) {
    const Data colors = Data::Parse(ReadFile(file), file.string());
    Palette palette;
    for (const Data& member : colors.Members()) palette.Set(member.Key(), Read<Color>(member));
    return palette;
}

}  // namespace bake::scenery
