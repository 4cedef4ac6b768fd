#pragma once

#include "game/economy/tunings/Quest.h"

namespace tarnline {

class QuestSettings;
class ToggleButton;
class UIRewardedButton;

/// The card of one tuning: locked behind another, for sale, or done.
class QuestTab : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Handle<QuestSettings> settings, std::shared_ptr<Quest> quest);
    void ClearQuests() { currentQuest.reset(); }
    void CloseTab() { gameObject->SetActive(false); }
    bool HaveQuest() const { return currentQuest != nullptr; }
    /// There is nothing to buy here.
    bool GetQuestStatus() const { return !currentQuest || currentQuest->isQuestCompleted; }

    /// Brings the card up to date with the tunings and the wallet. True when its tuning can be paid for now.
    bool CheckButtonInteractablity();
    /// The same, as the card is filled.
    void ButtonInteractableOnInitialize() { CheckButtonInteractablity(); }
    /// Lifts the lock once the tuning that this one builds on is done; the next money check enables the button.
    void CheckQuestStatus();
    /// Shows the switch for a tuning that has one.
    void CheckToggleStatus();
    /// Tells the car of this tuning, and of its switch.
    void UpdateStatus();
    void UpdateMoneySprite(Handle<Sprite> sprite);

private:
    void Awake() override;
    void OnEnable() override;
    bool IsLocked() const;
    bool IsForSale() const;
    bool CanPay() const;

    void QuestCompleted();
    void OnTicketSpent();
    void OnRewardedButtonClicked(bool ticketUsed);
    void SetReward();

    Handle<Button> button;
    Handle<UIRewardedButton> rewardedButton;
    Handle<ToggleButton> toggleButton;
    Handle<Text> header;
    Handle<Text> description;
    Handle<Text> costText;
    Handle<Text> connectedQuestDescription;
    Handle<Image> image;
    Handle<Image> moneyImage;
    Handle<GameObject> lockedUI;
    Handle<GameObject> completedUI;
    Handle<Transform> buttonInfoRect;

    Handle<QuestSettings> tunings;
    std::shared_ptr<Quest> currentQuest;
    /// A ticket has gone for it, and the reward comes when the ticket's animation ends.
    bool isTicketPending = false;
};

}  // namespace tarnline
