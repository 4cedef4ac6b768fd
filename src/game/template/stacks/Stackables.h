#pragma once

#include "game/Prelude.h"
#include "game/template/GameMode.h"

namespace tarnline::runner {

class ProductStackController;
class RawStackController;

enum class StackType { RAW, PRODUCT };

/// Something that can line up with the player, and then follows the item before it from side to side.
class StackableBase : public Component {
public:
    static constexpr int loose = -1;

    void Describe(Fields& fields) override;
    virtual void Movement();

    /// Its place in its stack.
    int queueID = loose;
    /// What it follows.
    Handle<Transform> stackPoint;
    /// The raw stack that it is in.
    Handle<runner::RawStackController> RawStackController;

protected:
    virtual void ItemTrigger(Collider& other) = 0;

    Handle<ProductStackController> productStackController;
    StackType stackType = StackType::RAW;

private:
    void Awake() override;
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override { ItemTrigger(other); }

    float lerpMultiplier = 20;
    GameMode currentMode = GameMode::RUNNER;
};

/// In a stack, it picks up the loose ones that it touches.
class StackableRaw : public StackableBase {
public:
    /// Jumps to a random place on the road ahead.
    void ThrowRandomPoint();

private:
    void ItemTrigger(Collider& other) override;
};

/// Eats one raw item for each that touches it, and joins the products once it has had enough.
class StackableProduct : public StackableBase {
public:
    void Describe(Fields& fields) override;

    /// The raw items still needed. It goes on eating below 0.
    int myCreateCount = 1;

private:
    void ItemTrigger(Collider& other) override;
};

}  // namespace tarnline::runner
