#pragma once

#include "engine/platform/DateTime.h"
#include "game/Prelude.h"

namespace tarnline {

class DailyRewardsEventManager;
class DailyRewardsSampleView;
class NtpDateTime;
class ZTTimeAPI;

/// The first one is the instance; nothing else is kept here.
class DailyRewardsDataController : public Component {
public:
    static inline Handle<DailyRewardsDataController> instance;

private:
    void Awake() override {
        if (!instance) instance = this;
    }
};

/// Runs the calendar, from the moment that the network clock knows the time and for as long as the device is online.
class DailyRewardsSceneManager : public Component {
public:
    static bool noConnection();
    static DateTime CurrentTime();

    void Describe(Fields& fields) override;

    /// Or the no-connection panel, while the calendar is not running.
    void OpenDailyRewardScreen();
    void NoInternetConnectionButtonCallback() { noInternetConnectionPanel->SetActive(false); }
    void TryAgain();

    void UpdateCalendar();
    void ShowStatus();
    // Bound to no button: a day's own cell claims it.
    void OnClaimButtonPressed() { StartCoroutine(ClaimPressed()); }
    void OnOpenEventButtonPressed() { StartCoroutine(OpenEventPressed()); }

    bool IsInitialized() const { return initialized; }

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override { initialization = StartCoroutine(Initialize()); }
    void Update() override;

    Routine Initialize();
    Routine ClaimPressed();
    Routine OpenEventPressed();
    bool IsRunning() const;
    void Claim(int day);
    void RestartCycle();

    Handle<GameObject> noInternetConnectionPanel;

    Handle<DailyRewardsSampleView> sceneView;
    Handle<DailyRewardsEventManager> eventManager;
    Handle<ZTTimeAPI> timeAPI;
    Handle<NtpDateTime> dateTime;
    RoutineHandle initialization;
    bool initialized = false;
};

}  // namespace tarnline
