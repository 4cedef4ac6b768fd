/*
 * Turns presses on the settings panel into changes of one shared Settings record. A press flips
 * the value in the record, and the matching StateChanged method then stores it through
 * GameSettings, applies it and redraws its control; the same methods serve outside events, so both
 * ways end in the same state. The two links share FollowLink, which pays gold once per link and
 * remembers that in a StoredInt.
 */
#include "game/screens/prompts/SettingsPanel.h"

#include "engine/audio/AudioListener.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/PubSub.h"
#include "game/core/events/UIEventManager.h"
#include "game/core/storage/GameSettings.h"
#include "game/core/text/NumberText.h"
#include "game/economy/progress/ProgressionUIController.h"
#include "game/presentation/sound/HapticManager.h"
#include "game/services/analytics/AdjustAnalyticsManager.h"
#include "game/services/analytics/AnalyticsDataContainer.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/developer/BugReporting.h"
#include "game/services/developer/DebugConsole.h"

namespace tarnline {
namespace {

constexpr StoredInt facebookClaimed{"QVnFbSclKey"};
constexpr StoredInt discordClaimed{"QVnDcSclKey"};
constexpr int goldForALink = 20;
constexpr float knobTravel = 15;
constexpr int pressesForTheConsole = 5;
constexpr double cheatCoins = 10'000'000'000;

std::string_view UnitName(bool mph) {
    return mph ? "mph" : "kmh";
}

// The two parts are joined into one value, so "speedUnit_" and "mph" are stored as
// "speedUnit_mph". The event below names data types and carries no values, so the value has to be
// in the container first.
void Report(std::string_view first, std::string_view second) {
    AnalyticsDataContainer::ValueChanged(DataTypes::SettingsStatus, fmt::format("{}{}", first, second));
    AnalyticsManager::Instance->CreateByteBrewCustomEvent("settingsStatus",
                                                          std::vector{DataTypes::SettingsStatus, DataTypes::PlayTime});
}

}  // namespace

void SettingsPanel::Switch::Describe(Fields& fields) {
    fields("button", button)("knob", knob)("lit", lit);
}

// The knob goes to x 15 when on and to -15 when off, and keeps its height.
void SettingsPanel::Switch::Show(bool on) const {
    knob->SetAnchoredPosition({on ? knobTravel : -knobTravel, knob->AnchoredPosition().y});
    lit->SetActive(on);
}

CONTENT_TYPE(SettingsPanel);

void SettingsPanel::Describe(Fields& fields) {
    fields("haptic", haptic)("sound", sound)("speedUnitButton", speedUnitButton)("unitText", unitText);
    fields("facebookButton", facebookButton)("facebookRewardArea", facebookRewardArea)("fbLink", fbLink);
    fields("discordButton", discordButton)("discordRewardArea", discordRewardArea)("dcLink", dcLink);
    fields("bugReportButton", bugReportButton)("developerButton", developerButton);
    fields.Action("ActivateProgression", this, &SettingsPanel::ActivateProgression);
}

// The state handlers use both of these without a check, so they are filled before OnEnable begins
// to listen.
void SettingsPanel::Awake() {
    gameSettings = FindObjectOfType<GameSettings>();
    settings = gameSettings->initialSettings;
}

void SettingsPanel::OnEnable() {
    Listen(PubSub::On<Settings>, &SettingsPanel::SettingsDataFetch);
    // This event brings no record, so the one held by GameSettings is applied.
    Listen(EventManager::OnSceneLoaded, [this] { SettingsDataFetch(*gameSettings->initialSettings); });
    Listen(UIEventManager::SoundStateChanged, &SettingsPanel::SoundStateChanged);
    Listen(UIEventManager::HapticStateChanged, &SettingsPanel::HapticStateChanged);
}

void SettingsPanel::Start() {
    haptic.button->onClick.Add(this, &SettingsPanel::HapticValueChanged);
    sound.button->onClick.Add(this, &SettingsPanel::SoundValueChanged);
    speedUnitButton->onClick.Add(this, &SettingsPanel::SpeedUnitValueChanged);
    developerButton->onClick.Add(this, &SettingsPanel::ActivateDebugConsole);
    facebookButton->onClick.Add(this, &SettingsPanel::Facebook);
    discordButton->onClick.Add(this, &SettingsPanel::Discord);
    bugReportButton->onClick.Add(this, &SettingsPanel::BugReport);
    // A link paid in an earlier run must not show its reward again.
    ShowRewardAreas();
}

void SettingsPanel::SettingsDataFetch(Settings& record) {
    // Replaced before the three calls below, because they write through `settings` and would
    // otherwise change the previous record. The record must already be owned by a shared_ptr, or
    // shared_from_this throws.
    settings = record.shared_from_this();
    HapticStateChanged(record.hapticOn);
    SoundStateChanged(record.soundOn);
    SpeedUnitStateChanged(record.useMph);
}

void SettingsPanel::HapticStateChanged(bool enable) {
    settings->hapticOn = enable;
    gameSettings->UpdateHapticState(*settings);
    // The manager may be absent. The value is stored and shown all the same.
    if (HapticManager::Instance) HapticManager::Instance->isEnabled = enable;
    haptic.Show(enable);
}

void SettingsPanel::SoundStateChanged(bool enable) {
    settings->soundOn = enable;
    gameSettings->UpdateSoundState(*settings);
    // Sound is silenced at the listener, so one value covers everything it hears, and the volume
    // is either full or zero.
    AudioListener::SetVolume(enable ? 1 : 0);
    sound.Show(enable);
}

void SettingsPanel::SpeedUnitStateChanged(bool enable) {
    unitText->SetText(UnitName(enable));
    settings->useMph = enable;
    gameSettings->UpdateSpeedUnit(*settings);
    // Sent last, so that a listener which looks at the record already finds the new unit there.
    EventManager::instance->ChangeSpeedUnitSetting(enable);
}

// A press flips the stored setting itself, not a copy of it: the device's mute switch changes the sound behind the
// panel's back, and a copy would make the next press re-apply what is already set.
void SettingsPanel::HapticValueChanged() {
    HapticStateChanged(!settings->hapticOn);
    // Read after the flip, so the report carries the new state and not the one before the press.
    Report("haptic_", BoolText(settings->hapticOn));
}

void SettingsPanel::SoundValueChanged() {
    SoundStateChanged(!settings->soundOn);
    Report("sound_", BoolText(settings->soundOn));
}

void SettingsPanel::SpeedUnitValueChanged() {
    SpeedUnitStateChanged(!settings->useMph);
    Report("speedUnit_", UnitName(settings->useMph));
}

void SettingsPanel::MusicValueChanged() {
    _music = !_music;
    SoundStateChanged(_music);
}

bool SettingsPanel::FacebookLinkClicked() {
    return facebookClaimed.Get() == 1;
}

bool SettingsPanel::DiscordLinkClicked() {
    return discordClaimed.Get() == 1;
}

void SettingsPanel::Facebook() {
    FollowLink(fbLink, facebookClaimed, "facebook");
}

void SettingsPanel::Discord() {
    FollowLink(dcLink, discordClaimed, "discord");
}

// The link opens at every press, but the gold and the two reports come only with the first. An
// empty link returns before the claim is looked at, so the reward stays open until there is a link
// to follow.
void SettingsPanel::FollowLink(const std::string& link, const StoredInt& claimed, std::string_view name) {
    if (link.empty()) return;
    if (claimed.Get() == 0) {
        EventManager::instance->AddGold(goldForALink);
        claimed.Set(1);
        AdjustAnalyticsManager::instance->SendGADesignEvent(fmt::format("{}_btn", name));
        Report(name, "Claimed");
    }
    // Redrawn after the claim is stored, since it reads the stored flags, and before the link
    // takes the player away.
    ShowRewardAreas();
    Device::OpenUrl(link);
}

// Each area shows only while its link is unpaid, whichever of the two was just pressed.
void SettingsPanel::ShowRewardAreas() {
    facebookRewardArea->SetActive(!FacebookLinkClicked());
    discordRewardArea->SetActive(!DiscordLinkClicked());
}

void SettingsPanel::BugReport() {
    BugReporting::OpenMailAppForBugReporting();
}

void SettingsPanel::ActivateDebugConsole() {
    // The count stops at five: presses one to four only raise it, the fifth starts the console,
    // and later ones fail the first test, so Init is called once for each panel object.
    if (clickCount < pressesForTheConsole && ++clickCount == pressesForTheConsole) DebugConsole::Instance().Init();
}

void SettingsPanel::ActivateCheat() {
    EventManager::instance->AddCoin(cheatCoins, true);
}

void SettingsPanel::ActivateProgression() {
    ProgressionUIController::instance->ActivateProgression();
}

}  // namespace tarnline
