/*
 * Gives items their sideways following and their reactions to touch. The stack's LateUpdate calls
 * Movement, while triggers reach ItemTrigger: a raw item in a stack recruits loose ones, and a
 * product uses up stacked ones until it joins the product stack.
 */
#include "game/template/stacks/Stackables.h"

#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/events/EventManager.h"
#include "game/template/Constants.h"
#include "game/template/stacks/StackControllers.h"

namespace tarnline::runner {
namespace {

constexpr int nearestThrow = 5;
constexpr int farthestThrow = 9;
constexpr float throwHeight = 2;
constexpr float throwSeconds = 0.25f;
constexpr float bounceHeight = 0.5f;
constexpr float bounceSeconds = 0.2f;

}  // namespace

CONTENT_TYPE(StackableRaw);
CONTENT_TYPE(StackableProduct);

void StackableBase::Describe(Fields& fields) {
    fields("stackType", stackType)("lerpMultiplier", lerpMultiplier);
}

void StackableBase::Awake() {
    if (stackType == StackType::PRODUCT) productStackController = FindObjectOfType<ProductStackController>();
}

void StackableBase::OnEnable() {
    Listen(EventManager::OnGameModeChanged, [this](GameMode mode) { currentMode = mode; });
}

void StackableBase::Movement() {
    // SetLoose leaves stackPoint set, so the queueID test is what stops a dropped item from
    // following.
    if (currentMode != GameMode::RUNNER || queueID == loose || !stackPoint) return;
    Vec3 position = transform->Position();
    // Closes a share of the gap: with a multiplier of 20 and a frame of 1/60 s, a third of it.
    position.x = Lerp(position.x, stackPoint->Position().x, lerpMultiplier * Time::Delta());
    transform->SetPosition(position);
}

void StackableRaw::ItemTrigger(Collider& other) {
    const auto item = other.GetComponent<StackableRaw>();
    if (RawStackController && item && item->queueID == loose) RawStackController->AddToStackable(item);
}

void StackableRaw::ThrowRandomPoint() {
    using Constants::Common::GroundBounds;
    Vec3 target = transform->Position();
    target.x = Random::Range(GroundBounds[0], GroundBounds[1]);
    target.z += static_cast<float>(Random::Range(nearestThrow, farthestThrow + 1));
    // A jump is linear unless told: the throw is, and the bounce where it lands takes the kit's usual ease.
    tween::Jump(transform, target, throwHeight, 1, throwSeconds).OnComplete(this, [this, target] {
        // Runs after ThrowRandomPoint has returned, which is why target is captured by value.
        tween::Jump(transform, target, bounceHeight, 1, bounceSeconds).SetEase(Ease::OutQuad);
    });
}

void StackableProduct::Describe(Fields& fields) {
    StackableBase::Describe(fields);
    fields("myCreateCount", myCreateCount);
    // Only a product's own type looks for the stack that it joins.
    fields.Check(stackType == StackType::PRODUCT, "a product needs stackType: PRODUCT");
}

void StackableProduct::ItemTrigger(Collider& other) {
    const auto item = other.GetComponent<StackableRaw>();
    if (!item || !item->RawStackController) return;
    // The stack gives up its last item, whichever one touched.
    item->RawStackController->CollideProduct();
    // Passes 0 once on the way down: from 3, the third touch makes the product join, and later
    // ones take the count to -1 and below without joining it again.
    if (--myCreateCount == 0) productStackController->AddToStackable(this);
}

}  // namespace tarnline::runner
