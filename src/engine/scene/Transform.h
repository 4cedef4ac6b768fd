#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

enum class Space { Local, World };

/// What stays the same when an object gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// An object's pose and its place in the tree. Euler angles read back in [0, 360), and as they were given, so
/// replacing one keeps the other two.
class Transform : public Component {
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override;

    Vec3 LocalPosition() const { return localPosition + Vec3(Origin(), 0); }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEulerAngles() const;
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    Vec3 EulerAngles() const;
    /// The product of the scales from here up. It is exact unless a turned child sits under an uneven scale.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees);

    Vec3 Right() const { return Rotation() * worldRight; }
    Vec3 Up() const { return Rotation() * worldUp; }
    Vec3 Forward() const { return Rotation() * worldForward; }

    void Translate(Vec3 offset, Space space = Space::Local);
    void Rotate(Vec3 degrees, Space space = Space::Local);
    void RotateAround(Vec3 worldPoint, Vec3 worldAxis, float degrees);
    void LookAt(Vec3 worldPoint, Vec3 up = worldUp);

    const Mat4& LocalToWorld() const {
        if (stale) Recompute();
        return localToWorld;
    }
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    /// Stays finite under a scale of 0.
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return glm::inverse(Rotation()) * world; }

    /// Changes whenever the world pose may have, for those who keep something derived from it.
    uint32_t Revision() const {
        if (stale) Recompute();
        return revision;
    }

    Handle<Transform> Parent() const { return parent; }
    Transform& Root();
    /// True for itself too.
    bool IsChildOf(Handle<Transform> ancestor) const;
    /// Becomes the last child, or with no parent a root. Nothing happens under the parent that it already has.
    void SetParent(Handle<Transform> newParent, Keep keep = Keep::WorldPose);

    /// Copy the list before destroying or moving children in a loop over it.
    const std::vector<Transform*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws when there is no such child.
    Handle<Transform> GetChild(int index) const;
    /// The descendant at a path of names such as "Chassis/Body", active or not.
    Handle<Transform> Find(std::string_view path) const;
    void DestroyChildren();

    int SiblingIndex() const;
    /// An index past the end means the last place.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

protected:
    /// The point of the parent's plane that `localPosition` counts from.
    virtual Vec2 Origin() const { return {}; }
    /// Moves to the new parent, as a rectangle needs to do while keeping its size.
    virtual void MoveUnder(Transform* newParent, Keep keep);
    /// A child has come, gone, changed its place in the order, or been switched on or off.
    virtual void OnChildrenChanged() {}

    /// Marks the world pose of this and all below as out of date.
    void Touch();
    Transform* RawParent() const { return parent; }

    Vec3 localPosition;

private:
    friend class World;

    void Recompute() const;
    std::vector<Transform*>& Siblings() const;
    void Link(Transform* newParent);
    void Unlink();

    Quat localRotation;
    Vec3 localScale{1};
    Transform* parent = nullptr;
    std::vector<Transform*> children;

    mutable Vec3 localEuler;
    Vec3 lastWorldEuler;
    mutable Mat4 localToWorld{1};
    mutable Quat worldRotation;
    mutable uint32_t revision = 0;
    mutable bool eulerKnown = true;
    mutable bool stale = true;
};

}  // namespace engine
