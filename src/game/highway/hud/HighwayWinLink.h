#pragma once

#include <vector>

#include "game/Prelude.h"
#include "game/core/events/UIScreenType.h"
#include "game/highway/hud/WinMoneyOverviewPanel.h"

namespace tarnline::highway {

class WinMoneyOverviewPanel;

/// While the highway race lives within the game, the game's screens are put away until the race ends, and the win
/// screen pays it: it reads this race's money overview in place of the drag race's income, and the race's level
/// advances. The win screen is given back as it was when the race goes; the end screens lead back to the garage.
class HighwayWinLink : public Component {
public:
    void Describe(Fields& fields) override;

    Handle<WinMoneyOverviewPanel> moneyOverview;
    /// The race's own widgets, put away while an end screen is open.
    std::vector<Handle<GameObject>> raceWidgets;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnChangeScreen(UIScreenType screen);
    void Show(bool shown) const;

    bool linked = false;
    bool previousRacingAB = false;
    Handle<MoneyOverview> previousOverview;
};

}  // namespace tarnline::highway
