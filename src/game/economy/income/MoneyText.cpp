/*
 * Pays a sum and shows it as a text that rises and fades. The `Init` for a tick works out the
 * amount and passes it to the other one, which writes the text, adds the coins and calls `Rise`.
 * The end of the fade, or a change of scene, leads to `ReturnToPool`, which kills both tweens
 * before the object goes back.
 */
#include "game/economy/income/MoneyText.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventManager.h"
#include "game/core/text/CalcUtils.h"
#include "game/economy/income/MoneyTextSpawner.h"
#include "game/economy/income/TickIncome.h"
#include "game/economy/leagues/LeagueManager.h"

namespace tarnline {
namespace {

struct Path {
    float scale;
    /// In the world, not above the start.
    float endHeight;
    Ease ease;
};

constexpr Path overThePad{0.3f, 15, Ease::Linear};
/// The dynamometer's camera stands much closer.
constexpr Path overTheRollers{0.133f, 8, Ease::OutSine};
constexpr float riseSeconds = 3;

}  // namespace

CONTENT_TYPE(MoneyText);
CONTENT_TYPE(MoneyTextSpawner);

void MoneyText::Describe(Fields& fields) {
    fields("color", color);
}

void MoneyText::Awake() {
    text = GetComponentInChildren<Text>();
}

void MoneyText::OnEnable() {
    Listen(EventManager::OnChangeScene, &MoneyText::ReturnToPool);
    // A boost is priced into each tick's income when the text is given it, not while it rises.
    Listen(EventManager::OnRewardStarted, [] {});
    Listen(EventManager::OnRewardEnded, [] {});
}

void MoneyText::Init(bool rewardedActive, bool isF1, bool /*isIdleReward*/, float multiplier) {
    // The multiplier is already in the amount, so 1 is passed on; passing it again would count it
    // twice.
    Init(TickIncome::Current(rewardedActive, isF1).Amount(multiplier), 1);
}

void MoneyText::Init(double value, float multiplier) {
    const double amount = value * multiplier;
    text->color = color;
    // The last fade left the text invisible.
    text->color.a = 1;
    text->SetText("$" + CalcUtils::FormatNumber(amount));
    // Paid before the rise, so a text cut short by a change of scene has paid in full.
    EventManager::instance->AddCoin(amount, false);
    Rise();
}

void MoneyText::Rise() {
    const bool onDyno = LeagueManager::instance->currentLeague->League == Leagues::Event_Dyno;
    const Path& path = onDyno ? overTheRollers : overThePad;
    transform->SetLocalScale(Vec3(path.scale));
    tween::MoveY(transform, path.endHeight, riseSeconds).SetEase(path.ease);
    // It lasts as long as the rise, so its end serves for both.
    tween::Fade(text, 0, riseSeconds).OnComplete(this, &MoneyText::ReturnToPool);
}

void MoneyText::ReturnToPool() {
    tween::Kill(transform);
    tween::Kill(text);
    MoneyTextSpawner::Instance->ReturnToPool(this);
}

}  // namespace tarnline
