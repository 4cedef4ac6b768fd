#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// A sum that rises over the car and fades. Showing it is what pays it.
class MoneyText : public Component {
public:
    void Describe(Fields& fields) override;

    /// Pays one tick, from where the object stands.
    void Init(bool rewardedActive, bool isF1, bool isIdleReward, float multiplier);
    void Init(double value, float multiplier);

private:
    void Awake() override;
    void OnEnable() override;
    void Rise();
    void ReturnToPool();

    Color color;
    Handle<Text> text;
};

}  // namespace tarnline
