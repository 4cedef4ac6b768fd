/*
 * Keeps a local pose and derives the world pose from it on demand. Setters change the local values
 * and call Touch, which marks the subtree stale; the next read lets Recompute refresh the matrix,
 * after the parent's. World setters convert into the parent's space and go through the local ones.
 * Euler angles are kept beside the quaternion so that they read back as given, and Link and Unlink
 * hold the parent pointer and the sibling lists in step.
 */
#include "engine/scene/Transform.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/scene/Service.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

Vec3 Wrapped(Vec3 degrees) {
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

/// Gives `fallback` along an axis that `divisor` has flattened.
Vec3 Divided(Vec3 vector, Vec3 divisor, Vec3 fallback) {
    for (int axis = 0; axis < 3; ++axis) {
        // Near-zero divisors take the fallback: (6, 5, 4) by (2, 0, 1) with the fallback (0, 0, 0)
        // gives (3, 0, 4).
        vector[axis] = std::abs(divisor[axis]) > 1e-8f ? vector[axis] / divisor[axis] : fallback[axis];
    }
    return vector;
}

}  // namespace

CONTENT_TYPE(Transform);

void Transform::Describe(Fields& fields) {
    LocalEulerAngles();  // A copy takes the angles, so they must be up to date.
    fields("position", localPosition)("rotation", localEuler)("scale", localScale);
}

void Transform::OnLoaded() {
    // Loading writes localEuler directly, so the quaternion is rebuilt from it here.
    SetLocalEulerAngles(LocalEulerAngles());
}

void Transform::Touch() {
    // Whatever lies below a stale transform is stale already.
    if (std::exchange(stale, true)) return;
    for (Transform* child : children) child->Touch();
}

void Transform::Recompute() const {
    Mat4 local = glm::mat4_cast(localRotation);
    for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale[axis];
    local[3] = Vec4(LocalPosition(), 1);

    // LocalToWorld refreshes a stale parent first, so the worldRotation read below is current, and
    // no fresh transform is left under a stale one, which Touch relies on.
    localToWorld = parent ? parent->LocalToWorld() * local : local;
    worldRotation = parent ? parent->worldRotation * localRotation : localRotation;
    ++revision;
    stale = false;
}

void Transform::SetLocalPosition(Vec3 position) {
    localPosition = position - Vec3(Origin(), 0);
    Touch();
}

void Transform::SetLocalRotation(Quat rotation) {
    localRotation = glm::normalize(rotation);
    eulerKnown = false;
    Touch();
}

Vec3 Transform::LocalEulerAngles() const {
    if (!std::exchange(eulerKnown, true)) localEuler = ToEuler(localRotation);
    return localEuler;
}

void Transform::SetLocalEulerAngles(Vec3 degrees) {
    localRotation = FromEuler(degrees);
    localEuler = Wrapped(degrees);
    eulerKnown = true;
    Touch();
}

void Transform::SetLocalScale(Vec3 scale) {
    localScale = scale;
    Touch();
}

Quat Transform::Rotation() const {
    if (stale) Recompute();
    return worldRotation;
}

Vec3 Transform::EulerAngles() const {
    if (!parent || parent->Rotation() == Quat()) return LocalEulerAngles();
    // The turn from the remembered angles to the present rotation. Its vector part is near zero
    // when they agree, whichever sign the quaternion has, and then the angles come back as they
    // were set.
    const Quat change = glm::inverse(FromEuler(lastWorldEuler)) * Rotation();
    const bool unchanged = glm::length(Vec3(change.x, change.y, change.z)) < 1e-6f;
    return unchanged ? lastWorldEuler : ToEuler(Rotation());
}

Vec3 Transform::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

void Transform::SetEulerAngles(Vec3 degrees) {
    if (!parent || parent->Rotation() == Quat()) return SetLocalEulerAngles(degrees);
    lastWorldEuler = Wrapped(degrees);
    SetRotation(FromEuler(degrees));
}

void Transform::Translate(Vec3 offset, Space space) {
    SetPosition(Position() + (space == Space::Local ? TransformDirection(offset) : offset));
}

void Transform::Rotate(Vec3 degrees, Space space) {
    if (space == Space::Local) {
        // Multiplied on the right, the turn goes about the object's own axes; on the left, as
        // below, about the world's.
        SetLocalRotation(localRotation * FromEuler(degrees));
    } else {
        SetRotation(FromEuler(degrees) * Rotation());
    }
}

void Transform::RotateAround(Vec3 worldPoint, Vec3 worldAxis, float degrees) {
    const Quat turn = AngleAxis(degrees, worldAxis);
    SetPosition(worldPoint + turn * (Position() - worldPoint));
    SetRotation(turn * Rotation());
}

void Transform::LookAt(Vec3 worldPoint, Vec3 up) {
    if (worldPoint != Position()) SetRotation(LookRotation(worldPoint - Position(), up));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    // Undoes position, rotation and scale in that order. With position 1, no rotation and scale 2,
    // the parent's 5 becomes 2; along an axis of scale 0 the result is 0.
    return Divided(glm::inverse(localRotation) * (inParent - LocalPosition()), localScale, Vec3(0));
}

Transform& Transform::Root() {
    return parent ? parent->Root() : *this;
}

bool Transform::IsChildOf(Handle<Transform> ancestor) const {
    return ancestor.Get() == this || (parent && parent->IsChildOf(ancestor));
}

void Transform::SetParent(Handle<Transform> newParent, Keep keep) {
    // A hook of a tree that is being destroyed may still try to tidy up. It all goes anyway.
    if (newParent.Get() == parent || gameObject->dying || (newParent && newParent->gameObject->dying)) return;
    // A loop in the tree would make Root recurse without end. IsChildOf also covers the attempt to
    // become its own parent.
    if (newParent && newParent->IsChildOf(this)) {
        throw std::logic_error(fmt::format("\"{}\" cannot become a child of itself", gameObject->Path()));
    }
    // Residence is kept up to date on roots, not on children, so it is taken from the old root
    // while still linked; a detached object then stays where its tree belonged.
    gameObject->residence = Root().gameObject->residence;
    MoveUnder(newParent.Get(), keep);
    Service<World>().Refresh(*gameObject);
}

void Transform::MoveUnder(Transform* newParent, Keep keep) {
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    Unlink();
    Link(newParent);
    if (keep == Keep::LocalPose) return;

    SetPosition(position);
    // An unneeded SetRotation would discard the stored Euler angles for ones worked out from the
    // quaternion.
    if (Rotation() != rotation) SetRotation(rotation);
    SetLocalScale(parent ? Divided(scale, parent->WorldScale(), localScale) : scale);
}

std::vector<Transform*>& Transform::Siblings() const {
    return parent ? parent->children : Service<World>().roots;
}

void Transform::Link(Transform* newParent) {
    parent = newParent;
    Siblings().push_back(this);
    if (parent) parent->OnChildrenChanged();
    Touch();
}

void Transform::Unlink() {
    // Siblings goes by parent, so the pointer is cleared last.
    std::erase(Siblings(), this);
    if (parent) parent->OnChildrenChanged();
    parent = nullptr;
}

Handle<Transform> Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw std::out_of_range(fmt::format("\"{}\" has no child {}", gameObject->Path(), index));
    }
    return children[static_cast<size_t>(index)];
}

Handle<Transform> Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Transform* child : children) {
        if (child->Name() != path.substr(0, slash)) continue;
        // For "Chassis/Body", the first child named Chassis is asked for "Body"; a later child of
        // the same name is not tried.
        return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
    }
    return {};
}

void Transform::DestroyChildren() {
    World::Objects doomed;
    // Gathered first, because Destroy unlinks the children from the list that is being walked.
    for (const Transform* child : children) doomed.push_back(child->gameObject);
    Service<World>().Destroy(doomed);
}

int Transform::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Transform::SetSiblingIndex(int index) {
    if (gameObject->dying) return;
    std::vector<Transform*>& siblings = Siblings();
    std::erase(siblings, this);
    // The clamp uses the size without this transform: among three siblings, index 5 becomes 2, the
    // last place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    if (parent) parent->OnChildrenChanged();
}

}  // namespace engine
