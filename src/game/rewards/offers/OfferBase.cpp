#include "game/rewards/offers/OfferBase.h"

#include "game/core/events/EventManager.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/garage/customization/CustomizationManager.h"
#include "game/rewards/offers/OfferControllerAB.h"

namespace tarnline {
namespace {

constexpr float flightSeconds = 2;
constexpr float rewardSeconds = 10;

}  // namespace

void OfferBase::Describe(Fields& fields) {
    fields("type", type)("marker", marker);
}

void OfferBase::OnEnable() {
    // The bonus screen must not come up on the way to a race.
    Listen(EventManager::OnRaceButtonClicked, [this] { CancelInvoke(); });
}

void OfferBase::Init() {
    EventManager::instance->CreateInGameOffer(type);
    gameObject->SetActive(true);
}

void OfferBase::PopSoon() {
    if (marker) marker->SetActive(false);
    Invoke(&OfferBase::Function, flightSeconds);
}

void OfferBase::Function() {
    const Handle<OfferControllerAB> offers = OfferControllerAB::Instance;
    // Put away first: under the F1 boost the next offer is picked at once, and a reset after it would forget that
    // pick's prop, which the customization menu pops by itself.
    ResetStatus();
    if (LeagueManager::instance->f1Active) {
        offers->SetCurrentOffer(false);
    } else {
        ActivatePopUp(offers->IsContainsOffer(type) ? type : offers->GetRandomOfferType());
    }
}

void OfferBase::ActivatePopUp(RewardedType kind) {
    EventManager::instance->InGameOfferPopped(kind);
}

void OfferBase::StartFunctionWithDelay(float delay) {
    if (gameObject->IsActiveInHierarchy()) StartCoroutine(DelayedFunctionNumerator(delay));
}

Routine OfferBase::DelayedFunctionNumerator(float delay) {
    co_await Seconds(delay);
    if (CustomizationManager::Instance->IsCustomizationEnabled) Function();
}

void OfferBase::ResetStatus() {
    _rewardRoutine.Stop();
    CancelInvoke();
    gameObject->SetActive(false);
    if (marker) marker->SetActive(true);
    OfferControllerAB::Instance->ClearCurrentOffer();
}

Routine OfferBase::RewardRoutine() {
    co_await Seconds(rewardSeconds);
}

}  // namespace tarnline
