/*
 * Applies data to the fields that an object or record has described, and copies such fields
 * between objects. A Fields holds pointers to the values, so it must not outlive their owner.
 * Reading checks the names and applies styles first, then reads the described fields; Verify is a
 * separate step for the caller.
 */
#include "engine/assets/Fields.h"

#include <fmt/format.h>

#include "engine/scene/Component.h"

namespace engine {

Fields::Fields(Object& object) {
    if (auto* component = dynamic_cast<Component*>(&object)) {
        component->DescribeAll(*this);
    } else {
        object.Describe(*this);
    }
}

void Fields::Field::Read(const Data& data, const ReadContext& context) const {
    // A shorthand has neither value nor operations, so it has to be told apart first.
    if (shorthand) {
        shorthand(data, context);
    } else {
        operations->read(data, value, context);
    }
}

const Fields::Field* Fields::Find(std::string_view name) const {
    const auto found = std::ranges::find(fields, name, &Field::name);
    return found == fields.end() ? nullptr : &*found;
}

const Fields::BoundAction* Fields::FindAction(std::string_view name) const {
    const auto found = std::ranges::find(actions, name, &BoundAction::name);
    return found == actions.end() ? nullptr : &*found;
}

void Fields::FailUnknown(std::string_view name, const Data& where) const {
    std::vector<std::string_view> names;
    names.reserve(fields.size());
    for (const Field& field : fields) names.push_back(field.name);
    throw ContentError(
        fmt::format("{}: unknown field \"{}\"; expected one of {}", where.Where(), name, fmt::join(names, ", ")));
}

void Fields::Read(const Data& mapping, const ReadContext& context, std::span<const std::string_view> ignored) const {
    ReadMembers(mapping, context, ignored, 0);
}

void Fields::ReadMembers(const Data& mapping, const ReadContext& context, std::span<const std::string_view> ignored,
                         int styleDepth) const {
    // This pass finishes before any field is read, so the mapping's own members win over its style
    // wherever the style stands. A described field called "style" is read as a plain field.
    for (const Data& member : mapping.Members()) {
        if (Find(member.Key()) || std::ranges::count(ignored, member.Key())) continue;
        if (member.Key() != "style" || !context.styles) FailUnknown(member.Key(), member);
        ReadStyle(member, context, styleDepth);
    }
    // Going by the description rather than the file lets a later field override what an earlier
    // shorthand wrote.
    for (const Field& field : fields) {
        if (const Data* member = mapping.Find(field.name)) field.Read(*member, context);
    }
}

void Fields::ReadStyle(const Data& name, const ReadContext& context, int depth) const {
    const Data* style = context.styles->Find(name.Text());
    if (!style) name.FailExpecting("a style from content/styles.yaml");
    // A chain without repeats cannot be longer than the number of styles. With 3 styles, depths 0
    // to 2 are allowed, and depth 3 means that one came up twice.
    if (depth >= std::ssize(context.styles->Members())) name.Fail("the style builds on itself");
    ReadMembers(*style, context, {}, depth + 1);
}

void Fields::ReadOne(std::string_view name, const Data& value, const ReadContext& context) const {
    if (const Field* field = Find(name)) return field->Read(value, context);
    if (name != "style" || !context.styles) FailUnknown(name, value);
    ReadStyle(value, context, 0);
}

void Fields::Verify(const Data& where) const {
    if (!brokenRule.empty()) where.Fail(brokenRule);
}

void Fields::CopyFrom(const Fields& original, const Remap& remap) const {
    // Fields are paired by position, so both sides must come from the same description. Shorthands
    // have no value and are passed over.
    for (size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].value) fields[i].operations->assign(fields[i].value, original.fields.at(i).value);
    }
    // The assigned handles still point into the original tree until this runs.
    Redirect(remap);
}

void Fields::Redirect(const Remap& remap) const {
    for (const Field& field : fields) {
        if (field.value) field.operations->redirect(field.value, remap);
    }
}

}  // namespace engine
