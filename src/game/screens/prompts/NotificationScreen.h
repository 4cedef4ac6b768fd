#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// The step that would ask to allow notifications. The game never shows its prompt, and only hands over its nitro.
class NotificationScreen : public Component {
public:
    static inline Handle<NotificationScreen> instance;

    void Describe(Fields& fields) override;

    static bool AlreadyAskedNotif();
    static bool NotifRejected();

    /// Grants the nitro once per install, when the first race after the tutorial is set up.
    void ActivatePanel();
    /// Grants it again to a player who has refused.
    void AlternatifActivatePanel();
    /// Back to the race or the garage.
    void DeActivatePanel();

    void PanelInit();
    /// Stops the game's time once the prompt has slid in.
    void ScreenAdapter();
    void ReportPermission();

    // Read by nothing.
    double multiplier = 0;
    double currentAddOn = 0;

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    Routine ActivationRoutine();
    Routine Positive();
    void Negative();
    void AndroidPositive();
    void SetButtonsInteractable(bool interactable);

    Handle<Button> yesButton;
    Handle<Button> noButton;
    Handle<Button> claimButton;
    Handle<GameObject> iosPanel;
    Handle<GameObject> androidPanel;
    /// The attribution service's name for "notifications were allowed".
    std::string permissionToken;
    bool canShow = false;
};

}  // namespace tarnline
