/*
 * Shows the wallet's totals and the league cards. Each published total starts a delayed count in
 * its text and a pulse of its icon, and the current fields keep that total as the start of the
 * next count. Opening the leagues screen settles whatever was stopped half way. The cards under
 * the content are redrawn together on the first league load, and afterwards they follow their own
 * events.
 */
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

// The times overlap on purpose of the numbers here: the icon starts to swell at 0.2 s, is largest
// at 0.53 s and is back at 0.86 s, while a long count runs from 0.33 s to 0.83 s.
constexpr float countDelay = 0.33f;
constexpr float longCountSeconds = 0.5f;
constexpr float shortCountSeconds = 0.1f;
constexpr float pulseDelay = 0.2f;
constexpr float pulseSeconds = 0.33f;
constexpr float pulseScale = 1.25f;

/// Counts the text from what it last showed to the new total, and hands back the total to keep as the last shown.
template <class Number>
Number CountTo(Handle<Text> text, Number from, Number to, float seconds, float delay) {
    // Two counts on one text would write over each other, so the running one ends first. The next
    // starts from the last target, not from the number on show: a count from 10 to 50 that is cut
    // at 30 by a total of 80 goes on from 50 to 80.
    tween::Kill(text);
    // Only the main money is a double; the other three counters take the whole-number branch.
    if constexpr (std::is_floating_point_v<Number>) {
        TweenEx::TweenTextDoubleFormatter(text, from, to, seconds).SetDelay(delay);
    } else {
        TweenEx::TweenTextInt(text, from, to, seconds, std::string()).SetDelay(delay);
    }
    // The target is handed back at once, before the count has run, so the caller's field is ahead
    // of the text for a while.
    return to;
}

Handle<RectTransform> RectOf(Handle<Image> image) {
    return image->GetComponent<RectTransform>();
}

}  // namespace

CONTENT_TYPE(EventMapScreen);

void EventMapScreen::Describe(Fields& fields) {
    fields("leagueItemReference", leagueItemReference)("content", content)("closeButton", closeButton);
    fields("goldText", goldText)("moneyText", moneyText)("ticketText", ticketText)("nosText", nosText);
    fields("goldImage", goldImage)("moneyImage", moneyImage)("ticketImage", ticketImage)("nosImage", nosImage);
}

void EventMapScreen::Awake() {
    // The first screen to wake takes the place, and a later one leaves it alone while the handle
    // is set.
    if (!instance) instance = this;
}

void EventMapScreen::OnEnable() {
    Listen(closeButton->onClick, &EventMapScreen::CloseButton);
    Listen(EventManager::OnPublishTotalGold, &EventMapScreen::OnPublishTotalGold);
    Listen(EventManager::PublishTotalCoin, &EventMapScreen::PublishTotalCoin);
    Listen(EventManager::OnPublishTotalTicket, &EventMapScreen::OnPublishTotalTicket);
    Listen(EventManager::OnPublishTotalNos, &EventMapScreen::OnPublishTotalNos);
    Listen(EventManager::OnLeagueLoaded, &EventMapScreen::OnLeagueLoaded);
    Listen(EventManager::OnUpdateMoneySprite, &EventMapScreen::OnUpdateMoneySprite);
    Listen(UIEventManager::OnChangeScreen, [this](UIScreenType screen) {
        if (screen == UIScreenType::EVENTMAP_LEAGUES) SettleCounters();
    });
}

void EventMapScreen::OnDestroy() {
    scaleTween.Kill();
}

void EventMapScreen::OnPublishTotalGold(int total) {
    if (!goldText) return;
    currentGold = CountTo(goldText, currentGold, total, longCountSeconds, countDelay);
    ImageScaleUpDown(RectOf(goldImage), pulseSeconds, pulseDelay);
}

// In an event league the published total is that league's own money, and the map shows the main money.
void EventMapScreen::PublishTotalCoin() {
    if (!moneyText) return;
    currentMoney = CountTo(moneyText, currentMoney, CoinManager::instance->money, longCountSeconds, countDelay);
    ImageScaleUpDown(RectOf(moneyImage), pulseSeconds, pulseDelay);
}

void EventMapScreen::OnPublishTotalTicket(int total) {
    if (!ticketText) return;
    currentTicket = CountTo(ticketText, currentTicket, total, shortCountSeconds, countDelay);
    ImageScaleUpDown(RectOf(ticketImage), pulseSeconds, pulseDelay);
}

void EventMapScreen::OnPublishTotalNos(int total) {
    if (!nosText) return;
    currentNos = CountTo(nosText, currentNos, total, shortCountSeconds, countDelay);
    ImageScaleUpDown(RectOf(nosImage), pulseSeconds, pulseDelay);
}

void EventMapScreen::OnLeagueLoaded() {
    // The flag is set and its old value tested in one step, so later league loads do not redraw
    // the cards from here.
    if (!std::exchange(_initialized, true)) InitializeLeaguesUI();
}

// Leaving a race kills every tween, which may have stopped a count or a pulse half way.
void EventMapScreen::SettleCounters() {
    const auto settle = [](Handle<Text> text, Handle<Image> image, auto shown) {
        // A value below 0 means that no total has come in yet, as the fields start at -1. A count
        // that is still running is left to finish by itself.
        if (!text || shown < 0 || tween::IsTweening(text)) return;
        // Counting from the total to itself in no time writes the final number in the same format
        // as a real count.
        CountTo(text, shown, shown, 0, 0);
        // A stopped pulse can leave the icon anywhere between 1 and 1.25.
        image->transform->SetLocalScale(Vec3(1));
    };
    settle(goldText, goldImage, currentGold);
    settle(moneyText, moneyImage, currentMoney);
    settle(ticketText, ticketImage, currentTicket);
    settle(nosText, nosImage, currentNos);
}

void EventMapScreen::ImageScaleUpDown(Handle<RectTransform> image, float time, float delay) {
    // A second pulse of the same icon starts over from its present size.
    tween::Kill(image);
    // The way back ends at a fixed size of 1, not at the size the pulse began with, so pulses that
    // interrupt one another cannot make the icon grow for good.
    scaleTween = tween::Sequence(image)
                     .AppendInterval(delay)
                     .Append(tween::Scale(image, pulseScale, time).SetEase(Ease::InSine))
                     .Append(tween::Scale(image, 1, time).SetEase(Ease::OutSine));
}

void EventMapScreen::CloseButton() {
    UIEventManager::instance->OpenGameMenu();
}

void EventMapScreen::InitializeLeaguesUI() {
    for (const Transform* child : content->Children()) {
        // Children that are not cards are skipped, so the content may hold other things too.
        if (const auto card = child->GetComponent<UILeagueItem>()) card->UpdateView();
    }
}

Handle<UILeagueItem> EventMapScreen::SpawnLeagueItemUI(Handle<LeagueSettings> league) {
    // The card becomes a child of the content, where InitializeLeaguesUI looks for cards. It is
    // also drawn here, because that method may have had its single run already.
    const Handle<UILeagueItem> card = Instantiate(leagueItemReference, content);
    card->InitializeView(league);
    return card;
}

}  // namespace tarnline
