#pragma once

#include "game/template/stacks/Stackables.h"

namespace tarnline::runner {

/// A line of items that runs with the player. The items are its children.
class StackControllerBase : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void AddToStackable(Handle<StackableBase> item);
    int StackableCount() const { return static_cast<int>(_stackables.size()); }
    /// The local place of the newest item.
    Vec3 CalculateFirstPos(Vec3 localPosition) const;

protected:
    void LateUpdate() override;
    /// Out of the list, and out of the tree.
    void SetLoose(Handle<StackableBase> item);

    Handle<Transform> targetStackPoint;
    /// First picked first.
    std::vector<Handle<StackableBase>> _stackables;
    GameMode mode = GameMode::RUNNER;

private:
    /// y is the height, and z the spacing.
    Vec3 firstPosOffset;
};

class RawStackController : public StackControllerBase {
public:
    void AddToStackable(Handle<StackableBase> item) override;
    void RemoveSingleStackable(Handle<StackableBase> item);
    void RemoveSingleStackable(int index) { RemoveSingleStackable(_stackables.at(static_cast<size_t>(index))); }

    /// The last item is lost. Any other is thrown ahead, with all that came after it.
    void CollideObstacle(Handle<StackableBase> item, int index);
    /// Gives up the last item.
    void CollideProduct();
    void CheckPushing();

    /// True with the first item, and false when none is left. Nothing need listen: an event with no listeners is
    /// raised to no one, where a bare callback would be called unset.
    Event<bool> pushingStarted;
};

class ProductStackController : public StackControllerBase {
public:
    void AddToStackable(Handle<StackableBase> item) override;
    void RemoveSingleStackable(Handle<StackableBase> item) { SetLoose(item); }
    /// The newest. Empty when there is none.
    Handle<StackableProduct> GetProduct() const;

private:
    void OnEnable() override;
    void OnGameModeChanged(GameMode newMode);
};

}  // namespace tarnline::runner
