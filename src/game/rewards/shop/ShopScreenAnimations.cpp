/*
 * Plays the flights of gold and money icons in the shop. An event starts a coroutine that raises
 * `animationBlock`, sends icons out one by one through `BurstOut`, waits for them to settle and
 * lowers the block. Meanwhile the tween callbacks of each icon carry it to its landing, hide it
 * and pulse the counter's image. The icons come from two fixed lists and are reused, so each
 * flight has to reset their parent, position and scale as needed.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/UIEventManager.h"
#include "game/core/util/GameUtil.h"
#include "game/rewards/shop/CountingLabel.h"
#include "game/services/config/GeneralSettings.h"

namespace tarnline {
namespace {

/// How one kind of icon bursts out. Distances are in the interface's units, angles in degrees from the right.
struct Burst {
    int nearest;
    // Together with `narrowestAngle` this sets the fan: gold spreads from 30 to 150 degrees,
    // evenly about straight up, while money stops at 120 and so leans to the right.
    int widestAngle;
    float secondsApart;
    /// From the last icon's start until touches are let through again.
    float settleSeconds;
    float pulseScale;
};

constexpr Burst goldBurst{12, 150, 0.025f, 1.33f, 1.2f};
constexpr Burst moneyBurst{25, 120, 0.05f, 1, 1.25f};
constexpr int farthest = 60;
constexpr int narrowestAngle = 30;
constexpr float startScale = 0.51f;
constexpr float growSeconds = 0.3f;
constexpr float burstSeconds = 0.4f;
constexpr float landSeconds = 0.3f;
constexpr float pulseSeconds = 0.1f;

// Half of the gold icons fly for a small gain, and all of them for a large one.
constexpr float smallGain = 300;
constexpr float largeGain = 900;
constexpr float goldWaitSeconds = 1;
constexpr float goldHoverSeconds = 0.33f;
constexpr float goldRiseSeconds = 0.8f;
constexpr float goldSwerve = -25;
constexpr float moneyHoverSeconds = 0.25f;

Tween BurstOut(Handle<RectTransform> icon, const Burst& burst) {
    // The icons are reused, so one may still be moving from an earlier flight, and two tweens
    // would pull it to different places.
    tween::Kill(icon);
    // Zero is relative to the parent, so a caller that moves the icon to another parent must do so
    // before this call.
    icon->SetAnchoredPosition({});
    icon->SetLocalScale(Vec3(startScale));
    icon->gameObject->SetActive(true);

    const auto distance = static_cast<float>(Random::Range(burst.nearest, farthest));
    const float angle = glm::radians(static_cast<float>(Random::Range(narrowestAngle, burst.widestAngle)));
    tween::Scale(icon, 1, growSeconds).SetEase(Ease::InSine);
    // Turns distance and angle into an offset: 40 units at 90 degrees end at (0, 40), at 30
    // degrees near (34.6, 20). This tween is the one returned because it outlasts the growth, 0.4
    // seconds against 0.3, so a callback on it finds the icon at full size.
    return tween::AnchorPos(icon, distance * Vec2(std::cos(angle), std::sin(angle)), burstSeconds)
        .SetEase(Ease::OutSine);
}

}  // namespace

/// Flies gold and money into the shop's counters. No touch gets through meanwhile.
class ShopScreenAnimations : public Component {
public:
    void Describe(Fields& fields) override {
        fields("animationBlock", animationBlock)("spawnPos", spawnPos)("finalPos", finalPos);
        fields("goldImage", goldImage)("uiGolds", uiGolds)("moneyImage", moneyImage)("uiMoneys", uiMoneys);
    }

    void GoldAnimation(int goldCount) {
        if (UIEventManager::instance->GetCurrentScreen() != UIScreenType::SHOP) return;
        const float share = GameUtil::Normalize(static_cast<float>(goldCount), smallGain, largeGain, 0.5f, 1);
        // The share must stay between 0 and 1, because `FlyGold` takes this many icons from the
        // front of the list and `std::span::first` must not be asked for more than there are. The
        // cast drops the fraction: half of 15 icons is 7.
        StartCoroutine(FlyGold(static_cast<size_t>(share * static_cast<float>(uiGolds.size()))));
    }

    void OnExchange() { StartCoroutine(FlyMoney()); }
    void AnimateBaseGold() { Pulse(goldImage, goldBurst); }
    void AnimateBaseMoney() { Pulse(moneyImage, moneyBurst); }

private:
    void OnEnable() override {
        Listen(EventManager::OnExchangeMoney, &ShopScreenAnimations::OnExchange);
        Listen(EventManager::OnAddGold, [this](int toAdd) {
            // Purchases arrive here as negative amounts and must not fly gold towards the counter.
            if (toAdd > 0) GoldAnimation(toAdd);
        });
    }

    Routine FlyGold(size_t count) {
        animationBlock->SetShown(true);
        co_await Seconds(goldWaitSeconds);
        for (const Handle<RectTransform>& icon : std::span(uiGolds).first(count)) {
            // `LandGold` left the icon under `finalPos` in its last flight, so it has to come back
            // before it bursts out.
            icon->SetParent(spawnPos);
            BurstOut(icon, goldBurst).OnComplete(this, [this, icon] { LandGold(icon); });
            co_await Seconds(goldBurst.secondsApart);
        }
        co_await Seconds(goldBurst.settleSeconds);
        animationBlock->SetShown(false);
    }

    void LandGold(Handle<RectTransform> icon) {
        // Makes `finalPos` the origin, so the tweens to 0 below end on the counter.
        icon->SetParent(finalPos);
        // After hovering for 0.33 seconds the icon swerves to -25 in 0.5 seconds and returns to 0
        // in 0.3. The climb is inserted at 0.33 and takes 0.8, so both directions finish together
        // at 1.13; a change to one duration must keep these sums equal.
        tween::Sequence(icon)
            .AppendInterval(goldHoverSeconds)
            .Append(tween::AnchorPosX(icon, goldSwerve, goldRiseSeconds - landSeconds).SetEase(Ease::OutSine))
            .Append(tween::AnchorPosX(icon, 0, landSeconds).SetEase(Ease::InSine))
            .Insert(goldHoverSeconds, tween::AnchorPosY(icon, 0, goldRiseSeconds).SetEase(Ease::OutSine))
            .OnComplete(this, [this, icon] {
                icon->gameObject->SetActive(false);
                AnimateBaseGold();
            });
    }

    Routine FlyMoney() {
        animationBlock->SetShown(true);
        for (const Handle<RectTransform>& icon : uiMoneys) {
            if (const auto image = icon->GetComponent<Image>()) {
                // Set on each flight, so the icons follow a change of currency. An icon without an
                // `Image` keeps its look.
                image->sprite = GeneralSettings::Instance()->currentMoneyIcon;
            }
            BurstOut(icon, moneyBurst).OnComplete(this, [this, icon] { LandMoney(icon); });
            co_await Seconds(moneyBurst.secondsApart);
        }
        // The last icon lands 0.4 + 0.25 + 0.3 = 0.95 seconds after its start, within the 0.05 + 1
        // seconds waited here.
        co_await Seconds(moneyBurst.settleSeconds);
        animationBlock->SetShown(false);
    }

    void LandMoney(Handle<RectTransform> icon) {
        tween::AnchorPos(icon, {}, landSeconds)
            .SetEase(Ease::InSine)
            .SetDelay(moneyHoverSeconds)
            .OnComplete(this, [this, icon] {
                icon->gameObject->SetActive(false);
                AnimateBaseMoney();
            });
    }

    void Pulse(Handle<Transform> image, const Burst& burst) {
        // Gold icons land 0.025 seconds apart, sooner than a pulse ends, so landings during a
        // pulse start no new one. As the tween is shared, a gold pulse also holds back a money
        // pulse.
        if (!baseGoldTween.IsPlaying()) baseGoldTween = ScaleUpDown(image, burst.pulseScale, pulseSeconds);
    }

    Handle<CanvasGroup> animationBlock;
    Handle<RectTransform> spawnPos;
    Handle<RectTransform> finalPos;
    Handle<Transform> goldImage;
    std::vector<Handle<RectTransform>> uiGolds;
    Handle<Transform> moneyImage;
    /// They burst out of their parent, and fall back into it.
    std::vector<Handle<RectTransform>> uiMoneys;
    /// Both counters share it.
    Tween baseGoldTween;
};

CONTENT_TYPE(ShopScreenAnimations);

}  // namespace tarnline
