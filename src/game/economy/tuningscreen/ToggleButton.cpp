/*
 * Keeps a tuning's on or off choice in the preferences, shows it, and sends the matching id to the
 * car. Clicks, card refreshes and the restore event all meet in LoadToggleStatus, which reads the
 * stored choice afresh.
 */
#include "game/economy/tuningscreen/ToggleButton.h"

#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventManager.h"
#include "game/economy/tunings/QuestStateSaver.h"

namespace tarnline {

CONTENT_TYPE(ToggleButton);

void ToggleButton::Describe(Fields& fields) {
    fields("image", image)("text", text).Check(image && text, "needs an image and a text");
}

void ToggleButton::Awake() {
    button = GetComponent<Button>();
}

void ToggleButton::OnEnable() {
    Listen(button->onClick, &ToggleButton::ClickButton);
    Listen(EventManager::OnInitTogglesStatus, &ToggleButton::LoadToggleStatus);
}

void ToggleButton::Init(std::shared_ptr<const Quest> tuning) {
    quest = std::move(tuning);
    questID = quest->questID;
    toggleOnID = quest->toggle ? quest->toggleOnID : -1;
    toggleOffID = quest->toggle ? quest->toggleOffID : -1;
    toggleCurrentID = -1;
    // The league's key is part of the name, so tuning 7 has a separate choice in each league.
    // Another format would lose the choices already stored.
    key = fmt::format("QuesToggle{}{}", quest->questID, QuestStateSaver::Instance->GetCurrentLeagueSubjectKey());
    SetActive(quest->toggle);
}

bool ToggleButton::IsOn() const {
    return Prefs::GetInt(key, 1) == 1;
}

void ToggleButton::ClickButton() {
    Prefs::SetInt(key, !IsOn());
    LoadToggleStatus();
}

void ToggleButton::LoadToggleStatus() {
    if (!quest || !quest->isQuestCompleted || !quest->toggle) return;
    ChangeToggleStatus();
    // With on-id 12 and off-id 13, a switch turned off sends 13 and false.
    toggleCurrentID = IsOn() ? toggleOnID : toggleOffID;
    EventManager::instance->ReverseQuestAction(toggleCurrentID, IsOn());
}

void ToggleButton::ChangeToggleStatus() {
    text->SetText(IsOn() ? "ON" : "OFF");
    image->SetSiblingIndex(IsOn() ? 0 : 1);
}

}  // namespace tarnline
