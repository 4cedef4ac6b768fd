#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"

namespace engine {

/// The components of a tree that is being built, by object and by the key that they were written under.
using ComponentKeys = std::map<std::pair<const GameObject*, std::string>, Component*>;

/// One use of one file: the objects that its references search first.
struct Scope {
    /// A prefab has one root, and a scene any number.
    std::vector<GameObject*> roots;
    bool isScene = false;
    /// The file that uses this one.
    const Scope* outer = nullptr;
    const ComponentKeys* keys = nullptr;
};

/// Follows a path such as "./Wheel", "../Body", "/Root/Child" or "//Anywhere/Child". Errors point at `where`.
GameObject& FindObjectAt(std::string_view path, const Data& where, const ReadContext& context);

/// The component written as `key` ("Type" or "Type#label"), else the first of that type. Null when there is none.
Component* FindComponentByKey(const GameObject& object, const std::string& key, const Data& where, const Scope& scope);

/// The type in "Type" or "Type#label".
const ContentType& ComponentTypeOf(std::string_view key, const Data& where);

}  // namespace engine
