#include "game/highway/hud/HighwayWinLink.h"

#include "engine/ui/CanvasGroup.h"
#include "game/core/events/UIEventManager.h"
#include "game/highway/hud/WinMoneyOverviewPanel.h"
#include "game/screens/results/WinScreen.h"

namespace tarnline::highway {

CONTENT_TYPE(HighwayWinLink);

void HighwayWinLink::Describe(Fields& fields) {
    fields("moneyOverview", moneyOverview)("raceWidgets", raceWidgets);
}

void HighwayWinLink::OnEnable() {
    Listen(UIEventManager::OnChangeScreen, [this](UIScreenType screen) { OnChangeScreen(screen); });
    // Opened within the game, the race puts the game's screens away: only its own show until it ends.
    if (UIEventManager::instance) UIEventManager::instance->ChangeScreen(UIScreenType::RACING);
    const auto win = WinScreen::Instance;
    if (!win || !moneyOverview) return;
    linked = true;
    previousRacingAB = win->RacingAB();
    previousOverview = win->MoneyOverviewPanel();
    win->SetHighwayRace(true, moneyOverview);
}

void HighwayWinLink::OnDisable() {
    Show(false);
    const auto win = WinScreen::Instance;
    if (!linked || !win) return;
    linked = false;
    win->SetHighwayRace(previousRacingAB, previousOverview);
}

void HighwayWinLink::OnChangeScreen(UIScreenType screen) {
    Show(screen == UIScreenType::WIN && linked);
    const bool ended = screen == UIScreenType::WIN || screen == UIScreenType::FAIL;
    for (const auto& widget : raceWidgets)
        if (widget) widget->SetActive(!ended);
}

void HighwayWinLink::Show(bool shown) const {
    // Hidden by its group, not put to sleep: it hears the race end and counts up while the win screen opens.
    if (const auto group = moneyOverview ? moneyOverview->GetComponent<CanvasGroup>() : nullptr) group->SetShown(shown);
}

}  // namespace tarnline::highway
