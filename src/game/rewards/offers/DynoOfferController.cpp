#include "game/core/events/EventManager.h"

namespace tarnline {

/// The offers of the dyno's league, where no car can hit a prop: one pops by the clock, and the next wait starts when
/// the bonus screen is done with it. It runs from its start, so it belongs in that league's workshop alone.
class DynoOfferController : public Component {
public:
    void Describe(Fields& fields) override {
        fields("offers", offers)("intervalTime", intervalTime);
        fields("offersCount", offersCount)("currentOffer", currentOffer);
        fields.Check(!offers.empty(), "needs an offer");
        fields.Check(std::ranges::all_of(offers, PaysOnTheBench),
                     "offers only INCOME, NOS, ALLUPGRADESINONE and SPEEDTIREINCOME: the bonus screen pays nothing "
                     "else in the dyno's league");
    }

    // Nothing reads these.
    int offersCount = 0;
    Handle<GameObject> currentOffer;

private:
    // Power and tyre tokens never fly on the bench, and there is no item to dress the car with.
    static bool PaysOnTheBench(RewardedType type) {
        using enum RewardedType;
        return type == INCOME || type == NOS || type == ALLUPGRADESINONE || type == SPEEDTIREINCOME;
    }

    /// Picks by chance, as does any id but those of `IsFixedSlot`.
    static constexpr int anyOffer = 0;
    static bool IsFixedSlot(int id) { return id == 1 || id == 3; }

    void OnEnable() override {
        Listen(EventManager::OnInGameOfferSuccessful, &DynoOfferController::OfferCompleted);
        Listen(EventManager::OnRaceButtonClicked, &DynoOfferController::StopOfferRoutine);
    }

    void Start() override { StartOfferRoutine(anyOffer); }
    void OfferCompleted() { StartOfferRoutine(anyOffer); }

    void StartOfferRoutine(int id) {
        if (!_offerRoutine.IsRunning()) _offerRoutine = StartCoroutine(OfferRoutine(id));
    }

    void StopOfferRoutine() { _offerRoutine.IsRunning() ? _offerRoutine.Stop() : StartOfferRoutine(anyOffer); }

    Routine OfferRoutine(int id) {
        co_await Seconds(intervalTime);
        EventManager::instance->DynoOfferPopped(GetOffer(id));
    }

    RewardedType GetOffer(int id) const {
        return offers.at(static_cast<size_t>(IsFixedSlot(id) ? id : Random::Range(0, static_cast<int>(offers.size()))));
    }

    std::vector<RewardedType> offers;
    float intervalTime = 60;
    RoutineHandle _offerRoutine;
};

CONTENT_TYPE(DynoOfferController);

}  // namespace tarnline
