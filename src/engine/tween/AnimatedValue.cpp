/*
 * Gives one property of a game object as a plain float to read, write and blend. The constructor
 * settles where the number lives: in a field of a component, in a RectTransform, or else in the
 * object's transform or active flag. Reading and writing test these in the same order, so both
 * reach the same place. The tests by range lean on the order of the members of Animated.
 */
#include "engine/tween/AnimatedValue.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/assets/Enum.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

template <class Vector>
Vector WithAxis(Vector vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

}  // namespace

AnimatedValue::AnimatedValue(GameObject& object, Animated property) : object(&object), property(property) {
    using enum Animated;
    // Stays null for a plain transform, whose x and y are then its local position. A rectangle's z
    // is left to the transform too.
    if (IsAmong(x, y)) rect = dynamic_cast<RectTransform*>(object.transform);
    if (!IsAmong(alpha, fill)) return;

    // The owner is kept beside the pointer because the component can go before its object does,
    // and IsAlive must notice that. For alpha, a group comes before a graphic on the same object.
    if (const auto image = object.GetComponent<Image>(); image && property == fill) {
        field = &image->fillAmount;
        fieldOwner = image;
    } else if (const auto group = object.GetComponent<CanvasGroup>(); group && property == alpha) {
        field = &group->alpha;
        fieldOwner = group;
    } else if (const auto graphic = object.GetComponent<Graphic>(); graphic && property == alpha) {
        field = &graphic->color.a;
        fieldOwner = graphic;
    } else {
        throw std::logic_error(fmt::format("\"{}\" has no {} to animate", object.Path(), EnumName(property)));
    }
}

bool AnimatedValue::Is(const GameObject& other, Animated otherProperty) const {
    return object.Get() == &other && property == otherProperty;
}

float AnimatedValue::Read() const {
    using enum Animated;
    const Transform& transform = *object->transform;
    if (field) return *field;
    if (rect) return rect->AnchoredPosition()[AxisFrom(x)];
    if (IsAmong(x, z)) return transform.LocalPosition()[AxisFrom(x)];
    if (IsAmong(rotationX, rotationZ)) return transform.LocalEulerAngles()[AxisFrom(rotationX)];
    // Counted from scaleX, scale itself would be axis -1, so it reads axis 0 and stands for all
    // three.
    if (IsAmong(scale, scaleZ)) return transform.LocalScale()[property == scale ? 0 : AxisFrom(scaleX)];
    return object->IsActiveSelf() ? 1 : 0;
}

void AnimatedValue::Write(float value) const {
    using enum Animated;
    Transform& transform = *object->transform;
    if (field) {
        *field = value;
    } else if (rect) {
        rect->SetAnchoredPosition(WithAxis(rect->AnchoredPosition(), AxisFrom(x), value));
    } else if (IsAmong(x, z)) {
        transform.SetLocalPosition(WithAxis(transform.LocalPosition(), AxisFrom(x), value));
    } else if (IsAmong(rotationX, rotationZ)) {
        transform.SetLocalEulerAngles(WithAxis(transform.LocalEulerAngles(), AxisFrom(rotationX), value));
    } else if (property == scale) {
        transform.SetLocalScale(Vec3(value));
    } else if (IsAmong(scaleX, scaleZ)) {
        transform.SetLocalScale(WithAxis(transform.LocalScale(), AxisFrom(scaleX), value));
    } else {
        // A blend from 0 to 1 switches the object on halfway.
        object->SetActive(value >= 0.5f);
    }
}

float AnimatedValue::Blend(float from, float to, float weight) const {
    // The end is given as it stands, free of rounding and of extra turns: from 350 to 10 degrees
    // the short way is 20, so half the weight gives 360, and the full weight would give 370
    // instead of 10.
    if (weight >= 1) return to;
    return from + weight * (IsAmong(Animated::rotationX, Animated::rotationZ) ? DeltaAngle(from, to) : to - from);
}

}  // namespace engine
