#pragma once

#include "game/Prelude.h"
#include "game/rewards/RewardedType.h"

namespace tarnline {

/// A prop on the drift pad that carries an offer. The car smashes it, and the offer pops.
class OfferBase : public Component {
public:
    void Describe(Fields& fields) override;

    /// Puts the prop on the pad.
    virtual void Init();
    /// Pops the offer, and puts the prop away.
    virtual void Function();
    /// Pops a placed offer if the customization menu is still open by then: no car drifts there.
    virtual void StartFunctionWithDelay(float delay);
    /// Puts the prop away whole, and forgets a pop that is still to come.
    virtual void ResetStatus();
    virtual void ActivatePopUp(RewardedType kind);

    void StartRewardRoutine() { _rewardRoutine = StartCoroutine(RewardRoutine()); }
    RewardedType GetRewardType() const { return type; }

    RewardedType type = RewardedType::INCOME;

protected:
    OfferBase() = default;

    /// Pops the offer once the pieces have had their flight.
    void PopSoon();

private:
    void OnEnable() override;
    virtual Routine DelayedFunctionNumerator(float delay);
    Routine RewardRoutine();

    /// Optional: what floats above the prop until it is smashed.
    Handle<GameObject> marker;
    RoutineHandle _rewardRoutine;
};

}  // namespace tarnline
