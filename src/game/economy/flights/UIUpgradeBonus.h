#pragma once

#include "game/Prelude.h"

namespace tarnline {

class ButtonSound;
class UIUpgradeBonusPool;

/// A flying "+1" or a bottle of nitro. It pays once: when it lands, or when the race button cuts its flight short.
class UIUpgradeBonus : public Component {
public:
    /// Between two tokens of a batch.
    static constexpr float batchIntervalSeconds = 0.2f;

    void Describe(Fields& fields) override;

    /// Neither flag means power.
    void JobSetup(Color color, bool tire, bool income);
    /// `target` is an anchored position. With `inputDisabler`, landing ends a press on the dynamometer.
    void Init(Vec2 target, bool inputDisabler, bool nitro);

    /// Where it goes back to.
    Handle<UIUpgradeBonusPool> pool;
    /// Kept for a flight paced by distance; the flight has fixed times.
    float pixelPerSpeed = 0.0033f;

private:
    void Awake() override;
    void OnEnable() override;
    Routine Fly(Vec2 target, bool inputDisabler);
    void Land();
    void Done() const;
    static void NitroDone();

    Handle<Text> notify;
    Handle<ButtonSound> _sound;
    Handle<GameObject> numberObject;
    Handle<GameObject> nitroObject;
    Vec2 initialAnchor{0, 540};

    Handle<RectTransform> rect;
    Handle<CanvasGroup> group;
    bool isTire = false;
    bool _isIncome = false;
    bool isNitro = false;
};

}  // namespace tarnline
