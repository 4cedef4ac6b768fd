/*
 * Flies one upgrade token: `Init` resets it and starts `Fly`, which hops it up from
 * `initialAnchor`, carries it to the target and ends in `Land`. Landing plays the sound, reports a
 * nitro charge or a finished bonus, and gives the token back to `pool`. So `pool` has to be set
 * before that, and a token that is not nitro needs `JobSetup`, because `Init` leaves the tire and
 * income flags as the last use set them.
 */
#include "game/economy/flights/UIUpgradeBonus.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/PubSub.h"
#include "game/core/events/UIEventManager.h"
#include "game/core/input/InputEventArgs.h"
#include "game/economy/flights/FlightPoints.h"
#include "game/economy/flights/UIUpgradeBonusPool.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/garage/customization/CustomizationManager.h"
#include "game/race/car/NosGameUI.h"
#include "game/rewards/bonus/BonusScreen.h"
#include "game/screens/widgets/ButtonSound.h"

namespace tarnline {
namespace {

constexpr float hopSeconds = 0.4f;
constexpr float flightSeconds = 0.75f;

/// Upwards, give or take 30 degrees.
Vec2 RandomHop() {
    const int distance = Random::Range(100, 120);
    return PolarOffset(distance, Random::Range(60, 120));
}

}  // namespace

CONTENT_TYPE(UIUpgradeBonus);

void UIUpgradeBonus::Describe(Fields& fields) {
    fields("notify", notify)("_sound", _sound)("initialAnchor", initialAnchor)("pixelPerSpeed", pixelPerSpeed);
    fields("numberObject", numberObject)("nitroObject", nitroObject);
}

void UIUpgradeBonus::Awake() {
    rect = GetComponent<RectTransform>();
    group = GetComponent<CanvasGroup>();
}

void UIUpgradeBonus::OnEnable() {
    Listen(EventManager::OnRaceButtonClicked, &UIUpgradeBonus::Land);
}

void UIUpgradeBonus::JobSetup(Color color, bool tire, bool income) {
    notify->color = color;
    notify->SetText("+1");
    isTire = tire;
    _isIncome = income;
}

void UIUpgradeBonus::Init(Vec2 target, bool inputDisabler, bool nitro) {
    // A routine left from an earlier flight would land, and pay, in the middle of this one.
    StopAllCoroutines();
    tween::Kill(rect);
    isNitro = nitro;
    nitroObject->SetActive(nitro);
    numberObject->SetActive(!nitro);
    transform->SetLocalScale(Vec3(1));
    rect->SetAnchoredPosition(initialAnchor);
    // Customization hides the cards that it would fly to.
    group->alpha = CustomizationManager::Instance->IsCustomizationEnabled ? 0 : 1;
    StartCoroutine(Fly(target, inputDisabler));
}

// A routine, so that the token still pays when a change of scene kills its tweens.
Routine UIUpgradeBonus::Fly(Vec2 target, bool inputDisabler) {
    // From the default anchor (0, 540), a hop of 110 at 90 degrees ends at (0, 650).
    co_await tween::AnchorPos(rect, initialAnchor + RandomHop(), hopSeconds).SetEase(Ease::OutQuad);
    // A nitro token hangs at the top of its hop until the drag screen is the current one.
    if (isNitro) co_await WaitUntil([] { return UIEventManager::instance->GetCurrentScreen() == UIScreenType::DRAG; });
    co_await tween::AnchorPos(rect, target, flightSeconds).SetEase(Ease::InQuad);

    // Worked out before `Land`, which gives the token back; after that its fields may serve
    // another flight.
    const bool endsPress = inputDisabler && !isNitro;
    Land();
    // The animator passes `inputDisabler` for the first token of a batch only, so a batch releases
    // the press once.
    if (endsPress && LeagueManager::instance->currentLeague->League == Leagues::Event_Dyno) {
        PubSub::Publish(InputEventArgs::ForcedRelease());
    }
}

void UIUpgradeBonus::Land() {
    tween::Kill(rect);
    _sound->PlayButtonSound();
    // A nitro token brings its one charge, not the level that the other tokens bring.
    isNitro ? NitroDone() : Done();
    pool->ReturnToPool(this);
}

void UIUpgradeBonus::Done() const {
    BonusScreen::instance->OnBonusAnimationCompleted(isTire, _isIncome);
}

void UIUpgradeBonus::NitroDone() {
    NosGameUI::instance->IncreaseNitroCount();
}

}  // namespace tarnline
