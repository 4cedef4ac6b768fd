#pragma once

#include "game/rewards/offers/CustomizationOffer.h"

namespace tarnline {

/// Decides which offer comes next in the garage, and places its prop after a countdown. No countdown runs while a prop
/// waits for the car, or while the bonus screen is open. It goes with the garage's scene.
class OfferControllerAB : public Component {
public:
    static inline Handle<OfferControllerAB> Instance;

    static inline Event<> TriggerFirstOfferEvent;
    /// Releases the first offer, which the guided tutorial withholds.
    static void TriggerFirstOffer() { TriggerFirstOfferEvent(); }

    /// True until the first countdown after installation, which is the short one.
    static bool FirstTimeInterval();
    static void SetFirstTimeInterval(bool value);
    /// The guided tutorial is past the steps of the first visit.
    static bool jessicaTutorialPassed();

    void Describe(Fields& fields) override;

    /// Picks an offer and starts its countdown, unless one runs. With `keepOffer` the prop comes at once.
    void SetCurrentOffer(bool keepOffer);
    void OfferCompleted() { SetCurrentOffer(false); }
    /// Makes the next offer one of that kind, which pops with no prop to hit.
    void MissOffer(RewardedType type);
    void ClearCurrentOffer() { CurrentOfferObject = {}; }

    void StartOfferRoutine(bool keepOffer);
    void StopOfferRoutine() { _offerCoroutine.Stop(); }
    /// Starts the draw afresh for another league. An offer that is placed already stays, if it can.
    void RefreshOfferRoutine();

    bool IsContainsOffer(RewardedType type) const;
    /// Of an entry with some weight, or of any entry when none has.
    RewardedType GetRandomOfferType() const;
    Vec3 GetPosition() const;
    const std::vector<CustomizationOffer>& CustomizationOffers() const { return _customizationOffers; }

    /// Null until the first pick.
    OfferBaseClass* CurrentOffer = nullptr;
    /// From the pick until a prop is put away.
    Handle<GameObject> CurrentOfferObject;
    /// The claim-all offer's boosts run, and the garage pays half as much again.
    bool TripleRewardStarted = false;

private:
    void Awake() override { Instance = this; }
    void OnEnable() override;
    void Start() override;

    void EventManager_OnRaceButtonClicked();
    void FillAvailableOffers(bool keepOffer);
    OfferBaseClass* KeptOffer();
    void ResetWeights(const OfferBaseClass* kept);
    void ReplayMissedOffer();
    Routine OfferCoroutine(float countdown);
    void PlaceProp(OfferBase& prop);

    std::vector<CommonOffer> _commonOffers;
    std::vector<CustomizationOffer> _customizationOffers;
    /// Each must lie on every car's path: a prop that cannot be hit holds up all offers.
    std::vector<Handle<Transform>> _offerPositions;

    /// The draw, in the order in which its entries joined.
    std::vector<OfferBaseClass*> _availableOffers;
    /// Those that joined with the last fill.
    std::vector<OfferBaseClass*> _currentlyAddedOffers;
    RoutineHandle _offerCoroutine;
    float _intervalTime = 0;
    /// There has been a pick since the league was loaded, so the weights carry over.
    bool _firstInit = false;
    bool firstCheckPassed = false;
    bool MissedOffer = false;
    RewardedType MissedOfferType = RewardedType::SPEED;
};

}  // namespace tarnline
