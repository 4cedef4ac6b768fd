#pragma once

#include "game/Prelude.h"
#include "game/rewards/RewardedType.h"

namespace tarnline {

/// The base of a plain offer dialog: its first button accepts, and `_negative` declines.
class OfferUIBase : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Function();
    virtual void Close() {}

    RewardedType type = RewardedType::SPEED;

protected:
    OfferUIBase() = default;

private:
    void Awake() override;
    void Start() override;

    Handle<Button> _positive;
    Handle<Button> _negative;
};

}  // namespace tarnline
