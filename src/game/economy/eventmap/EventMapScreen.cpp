#include "game/economy/eventmap/EventMapScreen.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/UIEventManager.h"
#include "game/core/text/TweenEx.h"
#include "game/economy/eventmap/UILeagueItem.h"
#include "game/economy/leagues/LeagueSettings.h"
#include "game/economy/wallet/CoinManager.h"

namespace tarnline {
namespace {

constexpr float countDelay = 0.33f;
constexpr float longCountSeconds = 0.5f;
constexpr float shortCountSeconds = 0.1f;
constexpr float pulseDelay = 0.2f;
constexpr float pulseSeconds = 0.33f;
constexpr float pulseScale = 1.25f;

Tween Count(Handle<Text> text, bool isMoney, double from, double to, float seconds) {
    tween::Kill(text);
    return isMoney ? TweenEx::TweenTextDoubleFormatter(text, from, to, seconds)
                   : TweenEx::TweenTextInt(text, static_cast<int>(from), static_cast<int>(to), seconds, std::string());
}

}  // namespace

void EventMapScreen::Counter::CountTo(double newTotal, float seconds) {
    if (!text) return;
    Count(text, isMoney, std::exchange(total, newTotal), newTotal, seconds).SetDelay(countDelay);
    ImageScaleUpDown(image->transform, pulseSeconds, pulseDelay);
}

// A change of scene kills every tween, which may have left this one half way.
void EventMapScreen::Counter::Settle() {
    if (!text || tween::IsTweening(text)) return;
    Count(text, isMoney, total, total, 0);
    image->transform->SetLocalScale(Vec3(1));
}

CONTENT_TYPE(EventMapScreen);

void EventMapScreen::ImageScaleUpDown(Handle<Transform> image, float time, float delay) {
    tween::Kill(image);
    tween::Scale(image, pulseScale, time).SetEase(Ease::InSine).SetDelay(delay);
    tween::Scale(image, 1, time).SetEase(Ease::OutSine).SetDelay(delay + time);
}

void EventMapScreen::Describe(Fields& fields) {
    fields("leagueItemReference", leagueItemReference)("content", content)("closeButton", closeButton);
    fields("goldText", gold.text)("moneyText", money.text)("ticketText", ticket.text)("nosText", nos.text);
    fields("goldImage", gold.image)("moneyImage", money.image)("ticketImage", ticket.image)("nosImage", nos.image);
}

void EventMapScreen::Awake() {
    if (!instance) instance = this;
}

void EventMapScreen::OnEnable() {
    Listen(closeButton->onClick, &EventMapScreen::CloseButton);
    Listen(EventManager::OnPublishTotalGold, [this](int total) { gold.CountTo(total, longCountSeconds); });
    Listen(EventManager::OnPublishTotalTicket, [this](int total) { ticket.CountTo(total, shortCountSeconds); });
    Listen(EventManager::OnPublishTotalNos, [this](int total) { nos.CountTo(total, shortCountSeconds); });
    // In an event league the published total is that league's own money.
    Listen(EventManager::PublishTotalCoin, [this] { money.CountTo(CoinManager::instance->money, longCountSeconds); });
    Listen(EventManager::OnLeagueLoaded, [this] {
        if (!std::exchange(_initialized, true)) InitializeLeaguesUI();
    });
    Listen(UIEventManager::OnChangeScreen, [this](UIScreenType screen) {
        if (screen != UIScreenType::EVENTMAP_LEAGUES) return;
        for (Counter* counter : {&gold, &money, &ticket, &nos}) counter->Settle();
    });
}

void EventMapScreen::CloseButton() {
    UIEventManager::instance->OpenGameMenu();
}

void EventMapScreen::InitializeLeaguesUI() {
    for (const Transform* child : content->Children()) {
        if (const auto card = child->GetComponent<UILeagueItem>()) card->UpdateView();
    }
}

Handle<UILeagueItem> EventMapScreen::SpawnLeagueItemUI(Handle<LeagueSettings> league) {
    const Handle<UILeagueItem> card = Instantiate(leagueItemReference, content);
    card->InitializeView(league);
    return card;
}

}  // namespace tarnline
