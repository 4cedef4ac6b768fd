#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// The button of every rewarded placement. It spends a ticket when the player has one, and otherwise leaves it to its
/// owner to ask for an advert.
class UIRewardedButton : public Component {
public:
    void Describe(Fields& fields) override;

    /// Stops the spending of tickets. A spend that has begun still completes.
    void TicketDisable() { AllowTickets(false); }
    void TicketActive() { AllowTickets(true); }
    /// As a press with no ticket in the wallet.
    void ButtonClick() { OnRewardedButtonClicked(false); }

    /// With true a ticket was spent, and the owner gives the reward at once. With false it asks for its advert.
    Event<bool> OnRewardedButtonClicked;
    /// A ticket has left the wallet. The reward follows when the badge's animation ends.
    Event<> OnButtonClicked;

    Handle<Button> button;
    // To be read only.
    bool ticketActive = true;
    bool ticketAvailable = false;
    bool IsAnimationPlaying = false;

private:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void AllowTickets(bool allowed);
    void CheckTicket(int total);
    void RefreshBadge();
    void OnButtonClick();
    void OnTicketAnimationStop();
    void InteractableDelay();

    /// The badge. A button without one never spends a ticket.
    Handle<Animator> ticketAnimator;
};

}  // namespace tarnline
