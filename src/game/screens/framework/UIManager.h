#pragma once

#include "game/Prelude.h"

namespace tarnline {

class CollectableObject;

/// Switches of the interface that several panels read.
class UIManager : public Component {
public:
    static inline Handle<UIManager> instance;

    void Describe(Fields& fields) override;

    /// The current league's money icon.
    static Handle<Sprite> GetSprite();
    /// Shows that icon, if `useDynamicSprite` is on.
    void SetSprite(Handle<Image> imageComponent) const;

    Handle<CollectableObject> collectableObject;
    bool useDynamicSprite = true;
    bool topPanelAnimation = false;
    /// The start-up loading screen does not wait for the garage.
    bool skipLoadingScreenTestMode = false;
    /// Read by nothing.
    bool useCreativeHand = false;

private:
    void Awake() override;
};

}  // namespace tarnline
