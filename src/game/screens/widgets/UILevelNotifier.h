#pragma once

#include "game/core/util/ObjectPool.h"

namespace tarnline {

/// A "+3" or a "-2" that floats up and goes back to its pool.
class UILevelNotifier : public Component {
public:
    void Describe(Fields& fields) override;

    void InitializeNotifier(Vec2 initialAnchorPos, std::string_view textMsg, bool positive);
    void AnimateNotifier();
    /// Of the positive label.
    void ChangeColor(Color newColor);
    void OnAnimationComplete();

private:
    Handle<Text> notifierText;
    Handle<Text> notifierTextNegative;
    Tween rectAnim;
};

class UILevelNotifierManager : public ObjectPool<UILevelNotifier> {
public:
    void Describe(Fields& fields) override;

    void IncreaseLevel(int level);
    /// Shows a loss, whichever sign `level` has.
    void DecreaseLevel(int level);

private:
    void Spawn(std::string_view text, bool positive);

    Vec2 initialAnchorPos3D;
};

}  // namespace tarnline
