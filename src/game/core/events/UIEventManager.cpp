/*
 * Keeps the current and previous screen, fits the canvas to the display and reports to analytics.
 * Screen methods go through ChangeScreen, which stores the state and then raises OnChangeScreen;
 * listeners act inside that call, so reports made after it see their effects.
 */
#include "game/core/events/UIEventManager.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/core/util/GameUtil.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/race/flow/DragLevelManager.h"
#include "game/screens/prompts/NotificationScreen.h"
#include "game/services/analytics/AnalyticsDataContainer.h"
#include "game/services/analytics/AnalyticsManager.h"

namespace tarnline {
namespace {

/// The ranked win after which a player who has declined notifications is asked once more.
constexpr int reminderWin = 5;
/// The first league's loop races are numbered from this level on.
constexpr int firstLoopLevel = 6;

void ReportInteraction(const char* button, std::initializer_list<DataTypes> more) {
    using enum DataTypes;
    std::vector<DataTypes> parameters{ButtonType,   League,        LevelID,      StaminaUpgrade,
                                      PowerUpgrade, IncomeUpgrade, SoftCurrency, HardCurrency,
                                      TuningCount,  Tickets,       Nitro,        PlayTime};
    parameters.insert(parameters.end(), more);
    // The list names only kinds of data, so the button's text goes to the container before the
    // event is created.
    AnalyticsDataContainer::ValueChanged(ButtonType, button);
    AnalyticsManager::Instance->CreateByteBrewCustomEvent("Interactions", parameters);
}

}  // namespace

CONTENT_TYPE(UIEventManager);

void UIEventManager::Describe(Fields& fields) {
    fields("firstScreen", firstScreen)("canvasScaler", canvasScaler);
    fields("optimalAspectR", optimalAspectR)("minAspectR", minAspectR);
    fields("optimalResolution", optimalResolution)("minResolution", minResolution);

    fields.Action("BackToPrevMenu", this, &UIEventManager::BackToPrevMenu);
    fields.Action("HapticStateChange", this, &UIEventManager::HapticStateChange);
    fields.Action("NextLevel", this, &UIEventManager::NextLevel);
    fields.Action("OpenDailyRewards", this, &UIEventManager::OpenDailyRewards);
    fields.Action("OpenEventMapScreen", this, &UIEventManager::OpenEventMapScreen);
    fields.Action("OpenGameMenu", this, &UIEventManager::OpenGameMenu);
    fields.Action("OpenSettingsPanel", this, &UIEventManager::OpenSettingsPanel);
    fields.Action("OpenShopScreen", this, &UIEventManager::OpenShopScreen);
}

void UIEventManager::Awake() {
    if (!instance) instance = this;
    FitCanvas();
}

void UIEventManager::FitCanvas() {
    const Vec2 size(Screen::Size());
    // The stored size starts at 0 by 0, so the first real size is fitted. Without a scaler nothing
    // is stored, and a scaler set later is fitted on the next Update.
    if (!canvasScaler || size == Vec2(width, height)) return;
    width = size.x;
    height = size.y;
    const float aspectRatio = height / width;
    // With the default fields, a ratio of 2.164 gives tallness 1 and 800 by 600 units, and a ratio
    // of 1.3 gives 0 and 1024 by 650.
    const float tallness = GameUtil::Normalize(aspectRatio, minAspectR, optimalAspectR, 0, 1);
    canvasScaler->SetReferenceResolution(Lerp(optimalResolution, minResolution, 1 - tallness));
}

void UIEventManager::Start() {
    mPrevScreen = firstScreen;
    ChangeScreen(firstScreen);
}

void UIEventManager::ChangeScreen(UIScreenType newScreen) {
    // Without the test, opening SETTINGS twice from GAME would make SETTINGS its own predecessor,
    // and BackToPrevMenu would stay there. Only one step is remembered, so going back twice ends
    // on the starting screen.
    if (newScreen != mCurrentScreen) mPrevScreen = mCurrentScreen;
    mCurrentScreen = newScreen;
    OnChangeScreen(newScreen);
}

void UIEventManager::StartGame() {
    // The screen goes first: CustomInputController sets gameStarted on GAME, so its game start
    // handler then has no frame to wait for.
    ChangeScreen(UIScreenType::GAME);
    OnGameStart();
}

void UIEventManager::OpenEventMapScreen() {
    if (mCurrentScreen == UIScreenType::GAME) ChangeScreen(UIScreenType::EVENTMAP_LEAGUES);
}

void UIEventManager::OpenSettingsPanel() {
    ChangeScreen(UIScreenType::SETTINGS);
    ReportInteraction("Settings", {});
}

void UIEventManager::OpenShopScreen() {
    ChangeScreen(UIScreenType::SHOP);
    ReportInteraction("ShopButton", {DataTypes::TotalRaceID});
}

void UIEventManager::OpenWinMenu() {
    // The win screen advances the level inside this call, and the reports below want the advanced values.
    ChangeScreen(UIScreenType::WIN);

    if (DragLevelManager::Instance && DragLevelManager::Instance->canSend) {
        const int rankedWins = LeagueManager::RankedLevelProgressCount();
        AnalyticsManager::Instance->LevelCompleted(rankedWins);
        // The test is for equality, so win counts past 5 start no reminder.
        if (rankedWins == reminderWin) StartCoroutine(RemindOfNotifications());
    } else if (LeagueManager::instance->currentLeague->League == Leagues::Bronze) {
        // The level has advanced by now: a LevelID of 7 reports 1.
        AnalyticsManager::Instance->LoopLevelCompleted(DragLevelManager::LevelID() - firstLoopLevel);
    }
}

void UIEventManager::OpenFailMenu() {
    ChangeScreen(UIScreenType::FAIL);
    AnalyticsManager::Instance->FailLevel(DragLevelManager::LevelID());
}

Routine UIEventManager::RemindOfNotifications() {
    if (!NotificationScreen::NotifRejected()) co_return;
    // The refusal is checked at the win, but the panel waits for GAME so that it does not open
    // over the win screen.
    co_await WaitUntil([this] { return mCurrentScreen == UIScreenType::GAME; });
    NotificationScreen::instance->AlternatifActivatePanel();
}

}  // namespace tarnline
