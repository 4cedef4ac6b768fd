#pragma once

#include "game/Prelude.h"

namespace tarnline {

class CustomizationApplier;

/// Carries the spoiler as its child.
class SpoilerController : public Component {
public:
    /// As the index of `Upgrade`, takes the spoiler off.
    static constexpr int noSpoiler = -1;

    void Describe(Fields& fields) override { fields("SpoilerParent", SpoilerParent); }
    /// The car that it belongs to. Nothing in the game asks.
    Handle<tarnline::CustomizationApplier> CustomizationApplier();
    Handle<tarnline::CustomizationApplier> _customizationApplier;

    /// Places the equipped spoiler, at this object's origin.
    void Initialize();
    /// Places the previewed spoiler, in its template's pose.
    void Upgrade(int index);

    /// Where this object belongs, if not where it was built.
    Handle<Transform> SpoilerParent;
    Handle<GameObject> CurrentSpoiler;

private:
    void OnEnable() override;
    void Place(Handle<GameObject> spoilerObject);

    Handle<GameObject> latestSpoilerObject;
};

}  // namespace tarnline
