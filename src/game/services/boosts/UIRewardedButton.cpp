#include "game/services/boosts/UIRewardedButton.h"

#include "engine/tween/Animator.h"
#include "engine/ui/Button.h"
#include "game/core/events/EventManager.h"
#include "game/economy/wallet/CoinManager.h"
#include "game/services/boosts/Ticket.h"

namespace tarnline {
namespace {

constexpr float restSeconds = 0.2f;

}  // namespace

CONTENT_TYPE(UIRewardedButton);

void UIRewardedButton::Describe(Fields& fields) {
    fields("button", button)("ticketAnimator", ticketAnimator)("ticketActive", ticketActive);
}

void UIRewardedButton::OnEnable() {
    Listen(button->onClick, &UIRewardedButton::OnButtonClick);
    Listen(EventManager::OnPublishTotalTicket, &UIRewardedButton::CheckTicket);
    // The wallet may have spoken while this button was switched off.
    CheckTicket(CoinManager::instance ? CoinManager::instance->ticket : 0);
}

void UIRewardedButton::Start() {
    if (!ticketAnimator) return;
    ticketAnimator->GetComponent<Ticket>()->OnAnimationEnd.Add(this, &UIRewardedButton::OnTicketAnimationStop);
}

void UIRewardedButton::OnDisable() {
    // The badge stops with its object, and will never report its end.
    if (IsAnimationPlaying) Invoke(&UIRewardedButton::OnTicketAnimationStop, 0);
}

void UIRewardedButton::AllowTickets(bool allowed) {
    ticketActive = allowed;
    RefreshBadge();
}

// Kept whether or not tickets may be spent now, so that the badge is back at once when they may again.
void UIRewardedButton::CheckTicket(int total) {
    ticketAvailable = ticketAnimator && total > 0;
    RefreshBadge();
}

void UIRewardedButton::RefreshBadge() {
    if (ticketAnimator) ticketAnimator->gameObject->SetActive(IsAnimationPlaying || (ticketActive && ticketAvailable));
}

void UIRewardedButton::OnButtonClick() {
    if (IsAnimationPlaying) return;
    if (!ticketActive || !ticketAvailable) {
        OnRewardedButtonClicked(false);
        return;
    }
    IsAnimationPlaying = true;
    ticketAnimator->SetTrigger("Play");
    button->interactable = false;
    EventManager::instance->AddTicket(-1);
    OnButtonClicked();
}

void UIRewardedButton::OnTicketAnimationStop() {
    if (!std::exchange(IsAnimationPlaying, false)) return;
    Invoke(&UIRewardedButton::InteractableDelay, restSeconds);
    RefreshBadge();
    if (OnRewardedButtonClicked.HasListeners()) {
        OnRewardedButtonClicked(true);
    } else {
        // The owner was switched off meanwhile, so nobody would give the reward.
        EventManager::instance->AddTicket(1);
    }
}

void UIRewardedButton::InteractableDelay() {
    button->interactable = true;
}

}  // namespace tarnline
