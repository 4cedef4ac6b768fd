/*
 * Runs the garage's cycle of offers: a round fills the draw, rolls a weighted pick, waits out a
 * countdown, and then sets up the prop or pops its offer directly. SetCurrentOffer drives the
 * round and leaves the arithmetic to OfferDraw, while the prop's own Function comes back here for
 * the next pick or a substitute type. A running _offerCoroutine blocks both a new pick and a new
 * countdown, so a restart has to stop it first. The draw holds plain pointers into the two offer
 * lists, which must not be resized once it is filled.
 */
#include "game/rewards/offers/OfferControllerAB.h"

#include "engine/physics/Physics.h"
#include "game/core/boot/SceneController.h"
#include "game/core/events/EventManager.h"
#include "game/core/storage/StoredInt.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/garage/customization/CustomizationManager.h"
#include "game/rewards/offers/OfferDraw.h"
#include "game/screens/guide/Step4.h"
#include "game/screens/prompts/RateUsPanel.h"
#include "game/services/config/GeneralSettings.h"

namespace tarnline {
namespace {

constexpr StoredInt firstTimeInterval{"FirstTimeInterval", 1};
constexpr StoredInt guideStep{"JTutorialStepIndex"};
constexpr int lastGuideStepOfFirstVisit = 6;

// Countdowns, in seconds.
constexpr float firstInterval = 30;
constexpr float usualInterval = 60;
constexpr float guidedInterval = 5;
constexpr float missedInterval = 1;
constexpr float customizingPopDelay = 2;

bool IsGuidedFirstSession() {
    return RateUsPanel::IsFirstTime() && GeneralSettings::Instance()->JessicaTutorialAB();
}

bool IsDynoLeague() {
    return LeagueManager::instance->currentLeague->League == Leagues::Event_Dyno;
}

// An empty list makes at() throw, so callers must bring at least one entry.
template <class T>
const T& AnyOf(const std::vector<T>& list) {
    return list.at(static_cast<size_t>(Random::Range(0, static_cast<int>(list.size()))));
}

}  // namespace

CONTENT_TYPE(OfferControllerAB);

bool OfferControllerAB::jessicaTutorialPassed() {
    // Step 6 still belongs to the first visit, and step 7 is the first that counts as passed.
    return guideStep.Get() > lastGuideStepOfFirstVisit;
}

bool OfferControllerAB::FirstTimeInterval() {
    return firstTimeInterval.Get() == 1;
}

void OfferControllerAB::SetFirstTimeInterval(bool value) {
    firstTimeInterval.Set(value);
}

void OfferControllerAB::Describe(Fields& fields) {
    fields("_commonOffers", _commonOffers)("_customizationOffers", _customizationOffers);
    fields("_offerPositions", _offerPositions);
    fields.Check(!_commonOffers.empty(), "needs a common offer");
    fields.Check(!_offerPositions.empty(), "needs a place for the props");
}

void OfferControllerAB::OnEnable() {
    Listen(EventManager::OnRaceButtonClicked, &OfferControllerAB::EventManager_OnRaceButtonClicked);
    Listen(EventManager::OnLeagueLoaded, &OfferControllerAB::RefreshOfferRoutine);
    Listen(TriggerFirstOfferEvent, [this] { SetCurrentOffer(false); });
    // The dyno's own timer pops its offers; the bench's end changes nothing here.
    Listen(EventManager::OnDynoStartEnd, [] {});
    Listen(EventManager::OnChangeScene, [this](Scenes next) {
        if (next == Scenes::DRIFT && SceneController::instance->GetPrevScene() == Scenes::DRAG) SetCurrentOffer(false);
    });
}

void OfferControllerAB::Start() {
    const bool withheld = GeneralSettings::Instance()->JessicaTutorialAB() && !jessicaTutorialPassed();
    if (!withheld) SetCurrentOffer(false);
}

void OfferControllerAB::EventManager_OnRaceButtonClicked() {
    // Without this stop the restart below would be refused. The same offer then waits its full
    // time again: with 10 of 60 seconds left, it goes back to 60. A prop that already stands is
    // left alone.
    StopOfferRoutine();
    if (!CurrentOffer) return;
    if (!CurrentOffer->OfferBase) {
        SetCurrentOffer(false);
    } else if (!CurrentOffer->OfferBase->gameObject->IsActiveSelf()) {
        StartOfferRoutine(false);
    }
}

void OfferControllerAB::RefreshOfferRoutine() {
    // Before the first pick there is nothing to keep, and the guided tutorial may be withholding it.
    if (!CurrentOffer) return;
    // Has to be read before the stop. A running countdown means that no prop is out yet, so a new
    // offer may be drawn; otherwise the current one is asked to stay.
    const bool wasCounting = _offerCoroutine.IsRunning();
    StopOfferRoutine();
    // Whichever offer comes next is placed anew, and the dyno's workshop has room for none.
    CurrentOffer->OfferBase->ResetStatus();
    // Makes the fill deal out the weights anew, where it would otherwise carry over those of the
    // last league.
    _firstInit = false;
    SetCurrentOffer(!wasCounting);
}

void OfferControllerAB::SetCurrentOffer(bool keepOffer) {
    if (_offerCoroutine.IsRunning()) return;
    FillAvailableOffers(keepOffer);

    const float roll = Random::Range(0.0f, TotalWeight(_availableOffers));
    if (OfferBaseClass* picked = PickOffer(_availableOffers, roll)) CurrentOffer = picked;
    // After a reset the weights already cover the whole draw, so newcomers get room made for them
    // only when older weights were carried over.
    SpreadWeight(_availableOffers, *CurrentOffer, _firstInit ? OfferList(_currentlyAddedOffers) : OfferList());

    // Read before the flag is cleared below, so the very first pick gets 30 seconds and later ones
    // 60.
    _intervalTime = FirstTimeInterval() ? firstInterval : usualInterval;
    SetFirstTimeInterval(false);
    CurrentOfferObject = CurrentOffer->OfferBase->gameObject;
    StartOfferRoutine(keepOffer);
    _firstInit = true;
}

void OfferControllerAB::FillAvailableOffers(bool keepOffer) {
    const auto join = [this](OfferBaseClass& entry) {
        const bool isNew = std::ranges::count(_availableOffers, &entry) == 0;
        if (isNew) _availableOffers.push_back(&entry);
        return isNew;
    };
    _currentlyAddedOffers.clear();
    for (CommonOffer& entry : _commonOffers) join(entry);
    for (CustomizationOffer& entry : _customizationOffers) {
        if (!entry.IsOfferable()) {
            // The entry takes its weight out of the total. The roll goes by the actual total, and
            // SpreadWeight makes up the shortfall afterwards.
            std::erase(_availableOffers, &entry);
        } else if (join(entry)) {
            _currentlyAddedOffers.push_back(&entry);
        }
    }

    const OfferBaseClass* kept = keepOffer ? KeptOffer() : nullptr;
    if (_firstInit) return;
    ResetWeights(kept);
    if (MissedOffer) ReplayMissedOffer();
}

// Relies on a draw that is already up to date: a current offer whose item can no longer be offered
// has just been dropped from it, and a random entry takes its place.
OfferBaseClass* OfferControllerAB::KeptOffer() {
    if (std::ranges::count(_availableOffers, CurrentOffer) != 0) return CurrentOffer;
    for (const CustomizationOffer& entry : _customizationOffers) entry.OfferBase->gameObject->SetActive(false);
    return AnyOf(_availableOffers);
}

// The first-time rule outranks the kept offer. Two INCOME entries would then weigh 100 each, which
// works because the roll runs up to the real total of 200. In the plain case four entries get 25
// each.
void OfferControllerAB::ResetWeights(const OfferBaseClass* kept) {
    for (OfferBaseClass* entry : _availableOffers) {
        if (RateUsPanel::IsFirstTime()) {
            entry->Percentage = entry->OfferBase->type == RewardedType::INCOME ? wholeWeight : 0;
        } else if (kept) {
            entry->Percentage = entry == kept ? wholeWeight : 0;
        } else {
            entry->Percentage = wholeWeight / static_cast<float>(_availableOffers.size());
        }
    }
}

void OfferControllerAB::MissOffer(RewardedType type) {
    MissedOffer = true;
    MissedOfferType = type;
}

void OfferControllerAB::ReplayMissedOffer() {
    // The fallback when no entry is of the missed type. If several are, the last one wins.
    OfferBaseClass* missed = AnyOf(_availableOffers);
    for (OfferBaseClass* entry : _availableOffers) {
        entry->ClearPercentage();
        if (entry->OfferBase->type == MissedOfferType) missed = entry;
    }
    missed->Percentage = wholeWeight;
}

void OfferControllerAB::StartOfferRoutine(bool keepOffer) {
    // In the dyno league the pick stands but no prop follows. As nothing counts down there, the
    // next league load asks to keep that pick and place it without a wait.
    if (IsDynoLeague() || _offerCoroutine.IsRunning()) return;
    // A missed offer goes before a kept one: 1 second, then 0, then the usual interval.
    _offerCoroutine = StartCoroutine(OfferCoroutine(MissedOffer ? missedInterval : keepOffer ? 0 : _intervalTime));
}

Routine OfferControllerAB::OfferCoroutine(float countdown) {
    // The wait lets StartOfferRoutine store the handle before it is cleared further down, even
    // with a countdown of 0.
    co_await NextFrame();
    // Overrides whichever countdown was passed in, but only once in this controller's life.
    if (IsGuidedFirstSession() && !std::exchange(firstCheckPassed, true)) countdown = guidedInterval;
    co_await Seconds(countdown);

    // From here on a pop may ask for the next offer.
    _offerCoroutine = {};
    PlaceProp(*CurrentOffer->OfferBase);
    if (IsGuidedFirstSession()) Step4::OnTriggerIntermediaryStep();
}

void OfferControllerAB::PlaceProp(OfferBase& prop) {
    const bool hasItsPlace = prop.type == RewardedType::SPEED || prop.type == RewardedType::SPEEDTIREINCOME;
    if (!hasItsPlace) Physics::Teleport(prop.transform, GetPosition());
    // The flag is cleared before Function runs, because Function may pick the next offer, which
    // must not count as missed too.
    std::exchange(MissedOffer, false) ? prop.Function() : prop.Init();
    if (CustomizationManager::Instance->IsCustomizationEnabled) prop.StartFunctionWithDelay(customizingPopDelay);
}

bool OfferControllerAB::IsContainsOffer(RewardedType type) const {
    return std::ranges::any_of(_availableOffers,
                               [=](const OfferBaseClass* entry) { return entry->OfferBase->type == type; });
}

RewardedType OfferControllerAB::GetRandomOfferType() const {
    // A copy, so that the filter leaves the draw itself whole.
    std::vector<OfferBaseClass*> weighted = _availableOffers;
    std::erase_if(weighted, [](const OfferBaseClass* entry) { return entry->Percentage == 0; });
    return AnyOf(weighted.empty() ? _availableOffers : weighted)->OfferBase->type;
}

Vec3 OfferControllerAB::GetPosition() const {
    return AnyOf(_offerPositions)->Position();
}

}  // namespace tarnline
