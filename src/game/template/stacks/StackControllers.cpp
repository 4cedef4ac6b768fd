/*
 * Holds items in ordered lines that run with the player. Loose raw items join the raw line through
 * PlayerCollisions or StackableRaw::ItemTrigger, while CollideObstacle and CollideProduct take
 * items off its end. List order, queueID and stackPoint are set together on joining. LateUpdate
 * then moves the line and lets its items follow one another.
 */
#include "game/template/stacks/StackControllers.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/events/EventManager.h"

namespace tarnline::runner {
namespace {

constexpr float productJumpHeight = 1;
constexpr float productJumpSeconds = 0.5f;

}  // namespace

CONTENT_TYPE(RawStackController);
CONTENT_TYPE(ProductStackController);

void StackControllerBase::Describe(Fields& fields) {
    fields("targetStackPoint", targetStackPoint)("firstPosOffset", firstPosOffset);
    fields.Check(static_cast<bool>(targetStackPoint), "needs a targetStackPoint");
}

void StackControllerBase::AddToStackable(Handle<StackableBase> item) {
    // Runs before the push, so the back of the list is still the item ahead and the count is the
    // new item's index: the third item gets queueID 2 and follows the second.
    item->stackPoint = _stackables.empty() ? targetStackPoint : _stackables.back()->transform;
    item->queueID = StackableCount();
    _stackables.push_back(item);
    item->transform->SetParent(transform);
}

// The item comes by value, because a reference into _stackables would change under std::erase.
void StackControllerBase::SetLoose(Handle<StackableBase> item) {
    std::erase(_stackables, item);
    item->queueID = StackableBase::loose;
    item->RawStackController = {};
    item->transform->SetParent({});
}

// Callers add the item first, so the count includes it: with a z of 1.5 the third item goes to
// 4.5. x is kept, and Movement closes the sideways gap.
Vec3 StackControllerBase::CalculateFirstPos(Vec3 localPosition) const {
    return {localPosition.x, firstPosOffset.y, firstPosOffset.z * static_cast<float>(StackableCount())};
}

void StackControllerBase::LateUpdate() {
    if (mode == GameMode::RUNNER) transform->SetPosition({0, 0, targetStackPoint->Position().z});
    // Goes from first to last, so an item follows a place already updated this frame.
    for (const Handle<StackableBase>& item : _stackables) item->Movement();
}

void RawStackController::AddToStackable(Handle<StackableBase> item) {
    StackControllerBase::AddToStackable(item);
    item->transform->SetLocalPosition(CalculateFirstPos(item->transform->LocalPosition()));
    Physics::Teleport(item->transform);
    item->RawStackController = this;
    CheckPushing();
}

void RawStackController::RemoveSingleStackable(Handle<StackableBase> item) {
    SetLoose(item);
    CheckPushing();
}

void RawStackController::CheckPushing() {
    // Counts above 1 raise nothing. A fall from two items to one raises true again.
    if (StackableCount() <= 1) pushingStarted(StackableCount() == 1);
}

void RawStackController::CollideProduct() {
    if (_stackables.empty()) return;
    _stackables.back()->gameObject->SetActive(false);
    RemoveSingleStackable(StackableCount() - 1);
}

void RawStackController::CollideObstacle(Handle<StackableBase> item, int index) {
    if (!_stackables.empty() && item == _stackables.back()) return CollideProduct();
    // Throws from the end until index items are left: of five, index 2 throws 4, 3 and 2. The max
    // stops a loose item's -1 from running past an empty list.
    while (StackableCount() > std::max(index, 0)) {
        const Handle<StackableBase> last = _stackables.back();
        RemoveSingleStackable(last);
        last.As<StackableRaw>()->ThrowRandomPoint();
    }
}

void ProductStackController::OnEnable() {
    Listen(EventManager::OnGameModeChanged, &ProductStackController::OnGameModeChanged);
}

void ProductStackController::OnGameModeChanged(GameMode newMode) {
    mode = newMode;
    if (mode != GameMode::IDLE) return;
    for (const Handle<StackableBase>& item : _stackables) item->transform->SetParent(targetStackPoint);
}

void ProductStackController::AddToStackable(Handle<StackableBase> item) {
    StackControllerBase::AddToStackable(item);
    tween::LocalJump(item->transform, CalculateFirstPos(item->transform->LocalPosition()), productJumpHeight, 1,
                     productJumpSeconds);
}

Handle<StackableProduct> ProductStackController::GetProduct() const {
    return _stackables.empty() ? nullptr : _stackables.back().As<StackableProduct>();
}

/// On the player: picks up the loose raw items that it touches.
class PlayerCollisions : public Component {
    void Awake() override { _forwardStackController = FindObjectOfType<RawStackController>(); }

    void OnTriggerEnter(Collider& other) override {
        const auto item = other.GetComponent<StackableRaw>();
        // An item already in a line has a queueID of 0 or more and is passed over.
        if (item && item->queueID == StackableBase::loose) _forwardStackController->AddToStackable(item);
    }

    Handle<RawStackController> _forwardStackController;
};

CONTENT_TYPE(PlayerCollisions);

}  // namespace tarnline::runner
