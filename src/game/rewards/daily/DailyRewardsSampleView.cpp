/*
 * Shows the calendar's screen: the cells, four counters for gold, money, tickets and NOS, and the
 * badge shown while a day can be claimed. Totals arrive as events and end in one shared method,
 * which either sets the label at once or counts up to the total and pulses the icon. The
 * calendar's state is pushed in from outside through the update methods, which pass it on to the
 * cells and the badge. The static handle is set on waking, and the scene manager finds the view by
 * it.
 */
#include "game/rewards/daily/DailyRewardsSampleView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/UIEventManager.h"
#include "game/economy/wallet/CoinManager.h"
#include "game/rewards/daily/DayView.h"
#include "game/services/config/GeneralSettings.h"

namespace tarnline {
namespace {

constexpr float slowCountSeconds = 0.5f;
constexpr float quickCountSeconds = 0.1f;
constexpr float countDelay = 0.33f;
constexpr float pulseScale = 1.25f;
constexpr float pulseSeconds = 0.33f;
constexpr float pulseDelay = 0.2f;

}  // namespace

CONTENT_TYPE(DailyRewardsSampleView);

void DailyRewardsSampleView::Describe(Fields& fields) {
    fields("calendar", calendar)("closeButton", closeButton)("mainScreenClaimNotifier", mainScreenClaimNotifier);
    fields("goldText", gold.label)("moneyText", money.label)("ticketText", tickets.label)("nosText", nos.label);
    fields("goldImage", goldImage)("moneyImage", moneyImage)("ticketImage", ticketImage)("nosImage", nosImage);
}

void DailyRewardsSampleView::Awake() {
    // The first view to wake stays the instance; a later one does not replace it.
    if (!instance) instance = this;
}

void DailyRewardsSampleView::OnEnable() {
    Listen(EventManager::OnPublishTotalGold,
           [this](int total) { ShowTotal(gold, goldImage, total, slowCountSeconds); });
    Listen(EventManager::PublishTotalCoin,
           [this] { ShowTotal(money, moneyImage, CoinManager::instance->GetCoin(), slowCountSeconds); });
    Listen(EventManager::OnPublishTotalTicket,
           [this](int total) { ShowTotal(tickets, ticketImage, total, quickCountSeconds); });
    Listen(EventManager::OnPublishTotalNos, [this](int total) { ShowTotal(nos, nosImage, total, quickCountSeconds); });
    // The money counter shows the league's own money, so it wears that money's icon.
    Listen(EventManager::OnUpdateMoneySprite, [this](Handle<Sprite> sprite) { moneyImage->sprite = sprite; });
    // The event reports only changes made while listening, so an icon that is already chosen has
    // to be fetched here.
    if (const auto settings = GeneralSettings::Instance(); settings && settings->currentMoneyIcon)
        moneyImage->sprite = settings->currentMoneyIcon;
}

void DailyRewardsSampleView::Start() {
    closeButton->onClick.Add(this, &DailyRewardsSampleView::CloseButton);
}

template <class Number>
void DailyRewardsSampleView::ShowTotal(CountingLabel<Number>& counter, Handle<Image> icon, Number total,
                                       float seconds) {
    // The garage pays several times a second, and nobody would see those counts.
    if (!UIEventManager::instance || UIEventManager::instance->GetCurrentScreen() != UIScreenType::DAILYREWARD) {
        // The label still takes the new total, so it is right when the screen opens.
        return counter.Show(total);
    }
    // Gold, for instance, waits 0.33 seconds and then counts for 0.5, while its icon's pulse is
    // set to start after 0.2.
    counter.CountTo(total, seconds, countDelay);
    if (counter.label) ImageScaleUpDown(icon, pulseSeconds, pulseDelay);
}

void DailyRewardsSampleView::ImageScaleUpDown(Handle<Image> image, float time, float delay) {
    // A new total can come before the last pulse has ended. Killing that one first keeps two
    // tweens from driving the same scale.
    tween::Kill(image->transform);
    ScaleUpDown(image->transform, pulseScale, time).SetDelay(delay);
}

void DailyRewardsSampleView::UpdateStatus(const DailyRewardsEventManager& eventManager) {
    calendar->UpdateStatus(eventManager);
}

void DailyRewardsSampleView::UpdateTimers(const DailyRewardsEventManager& eventManager) {
    calendar->SetRemainingTime(eventManager.remainingTime);
    // Set again on each call, so the badge appears when the countdown runs out and goes once the
    // day is claimed.
    mainScreenClaimNotifier->SetActive(eventManager.isClaimableNow());
}

void DailyRewardsSampleView::SetAllDaysUnclaimable() {
    calendar->SetUnclaimable();
}

void DailyRewardsSampleView::CloseButton() {
    UIEventManager::instance->OpenGameMenu();
}

}  // namespace tarnline
