#pragma once

#include "game/Prelude.h"
#include "game/core/events/UIScreenType.h"

namespace tarnline {

/// The screen hub. Nobody opens a screen by reference: each listens to `OnChangeScreen` and decides for itself.
class UIEventManager : public Component {
public:
    static inline Handle<UIEventManager> instance;

    static inline Event<UIScreenType> OnChangeScreen;
    static inline Event<> OnLoadingComplete;
    static inline Event<> OnGameStart;
    static inline Event<> OnNextLevel;
    static inline Event<> OnGameRestart;
    static inline Event<double> OnCoinCountChanged;
    static inline Event<double> PublishTotalCoin;
    static inline Event<bool> SoundStateChanged;
    static inline Event<bool> HapticStateChanged;
    static inline Event<int> OnLevelChanged;
    static inline Event<> OnClickRaceButton;
    static inline Event<> OnPlayLoadLeagueAnim;
    static inline Event<float> OnLoadingBarSetValue;
    static inline Event<> OnShopRewardedItemClaimed;

    void Describe(Fields& fields) override;

    void LoadingComplete() { OnLoadingComplete(); }
    void StartGame();
    void NextLevel() { OnNextLevel(); }
    /// Reloads the scene without the scene events, which a race never recovers from. Bind no button to it.
    void RestartGame() { OnGameRestart(); }
    void ChangeCoinCount(double coinCount) { OnCoinCountChanged(coinCount); }
    void PublishTotalCoinCount(double totalCoin) { PublishTotalCoin(totalCoin); }
    void SoundStateChange(bool enable) { SoundStateChanged(enable); }
    void HapticStateChange(bool enable) { HapticStateChanged(enable); }
    void ChangeLevel(int newLevelID) { OnLevelChanged(newLevelID); }
    void ClickRaceButton() { OnClickRaceButton(); }
    void PlayLoadLeagueAnim() { OnPlayLoadLeagueAnim(); }
    void LoadingBarSetValue(float f) { OnLoadingBarSetValue(f); }
    void ShopRewardedItemClaimedEvent() { OnShopRewardedItemClaimed(); }

    /// Raises the event also when that screen is current already; the previous screen then stays as it is.
    void ChangeScreen(UIScreenType newScreen);
    UIScreenType GetCurrentScreen() const { return mCurrentScreen; }
    Handle<CanvasScaler> GetCanvasScaler() const { return canvasScaler; }
    UIScreenType GetPrevScreen() const { return mPrevScreen; }

    void BackToPrevMenu() { ChangeScreen(mPrevScreen); }
    void OpenMainMenu() { ChangeScreen(UIScreenType::MAIN); }
    void OpenGameMenu() { ChangeScreen(UIScreenType::GAME); }
    void OpenInGameLoading() { ChangeScreen(UIScreenType::LOADING_IN_GAME); }
    void OpenDailyRewards() { ChangeScreen(UIScreenType::DAILYREWARD); }
    /// Only from the garage's screen.
    void OpenEventMapScreen();
    void OpenSettingsPanel();
    void OpenShopScreen();
    void OpenWinMenu();
    void OpenFailMenu();

private:
    void Awake() override;
    void Start() override;
    /// Fits again whenever the screen's size changes, as a desktop window may be resized or a phone turned while
    /// playing; an unchanged size costs nothing.
    void Update() override { FitCanvas(); }
    void FitCanvas();
    Routine RemindOfNotifications();

    UIScreenType mCurrentScreen = UIScreenType::LOADING;
    UIScreenType mPrevScreen = UIScreenType::LOADING;
    UIScreenType firstScreen = UIScreenType::LOADING;

    Handle<CanvasScaler> canvasScaler;
    /// Height over width. A squatter screen gets more units across, so that the same layout fits its height.
    float optimalAspectR = 2.164f;
    float minAspectR = 1.3f;
    Vec2 optimalResolution{800, 600};
    Vec2 minResolution{1024, 650};
    float width = 0;
    float height = 0;
};

}  // namespace tarnline
