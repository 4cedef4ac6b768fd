#pragma once

#include "game/core/storage/StoredInt.h"

namespace tarnline {

class GameSettings;
struct Settings;

/// The player's three switches, two links that pay once each, the bug report, and a hidden way to the debug console.
class SettingsPanel : public Component {
public:
    void Describe(Fields& fields) override;

    static bool FacebookLinkClicked();
    static bool DiscordLinkClicked();

    /// Keeps the record itself, and applies all of it.
    void SettingsDataFetch(Settings& record);
    // Each applies a value, shows it and stores it.
    void HapticStateChanged(bool enable);
    void SoundStateChanged(bool enable);
    void SpeedUnitStateChanged(bool enable);

    void HapticValueChanged();
    void SoundValueChanged();
    void SpeedUnitValueChanged();
    void MusicValueChanged();
    void Facebook();
    void Discord();
    void BugReport();

    // For developers.
    void ActivateDebugConsole();
    void ActivateCheat();
    void ActivateProgression();

private:
    struct Switch {
        void Describe(Fields& fields);
        void Show(bool on) const;

        Handle<Button> button;
        Handle<RectTransform> knob;
        /// The track as it looks when the switch is on.
        Handle<GameObject> lit;
    };

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void FollowLink(const std::string& link, const StoredInt& claimed, std::string_view name);
    void ShowRewardAreas();

    Switch haptic;
    Switch sound;
    Handle<Button> speedUnitButton;
    Handle<Text> unitText;
    Handle<Button> facebookButton;
    Handle<Button> discordButton;
    Handle<GameObject> facebookRewardArea;
    Handle<GameObject> discordRewardArea;
    /// A button whose link is empty does nothing, and pays nothing.
    std::string fbLink;
    std::string dcLink;
    Handle<Button> bugReportButton;
    Handle<Button> developerButton;

    Handle<GameSettings> gameSettings;
    std::shared_ptr<Settings> settings;
    int clickCount = 0;
    bool _music = false;
};

}  // namespace tarnline
