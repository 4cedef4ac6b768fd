#pragma once

#include "game/Prelude.h"

namespace tarnline {

class UIUpgradeBonusPool;

/// Flies nitro to the race's counter. Each token that lands adds one charge.
class NitroUIAnimator : public Component {
public:
    static inline Handle<NitroUIAnimator> instance;

    void Describe(Fields& fields) override;

    void PlayAnimation(int count) { StartCoroutine(TokenRoutine(count)); }

private:
    void Awake() override;
    Routine TokenRoutine(int count);

    Handle<UIUpgradeBonusPool> upgradeBonusPool;
    Handle<RectTransform> nitroRect;
};

}  // namespace tarnline
