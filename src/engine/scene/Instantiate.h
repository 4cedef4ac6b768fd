#pragma once

#include <optional>

#include "engine/scene/Transform.h"

namespace engine {

struct WorldPose {
    Vec3 position;
    Quat rotation;
};

namespace detail {
/// Copies the tree at `root`, and answers with the copy of `wanted`.
Handle<Object> Copy(GameObject& root, const Object& wanted, Transform* parent, const std::optional<WorldPose>& pose);
}  // namespace detail

/// Copies an object, or the object of a component, with all below it. References inside the tree lead into the copy,
/// which wakes at once if it is active. It keeps the original's name and, unless given another, its local pose.
template <class T>
Handle<T> Instantiate(Handle<T> original, Handle<Transform> parent = {}, const std::optional<WorldPose>& pose = {}) {
    if constexpr (std::is_same_v<T, GameObject>) {
        return detail::Copy(*original, *original, parent.Get(), pose).template As<T>();
    } else {
        return detail::Copy(*original->gameObject, *original, parent.Get(), pose).template As<T>();
    }
}

template <class T>
Handle<T> Instantiate(Handle<T> original, Vec3 position, Quat rotation, Handle<Transform> parent = {}) {
    return Instantiate(original, parent, WorldPose{position, rotation});
}

}  // namespace engine
