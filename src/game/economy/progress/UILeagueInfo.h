#pragma once

#include "game/economy/progress/LeaguePanel.h"

namespace tarnline {

/// Tells what it takes to open the next league.
class UILeagueInfo : public LeaguePanel {
public:
    static inline Event<> OnShowLeagueInfo;
    static inline Event<> OnHideLeagueInfo;
    static void ShowLeagueInfo() { OnShowLeagueInfo(); }
    static void HideLeagueInfo() { OnHideLeagueInfo(); }

    void Describe(Fields& fields) override;

    void Show();
    /// Empties the wallet, also when the league is locked and the move comes to nothing. Bind no button to it.
    void NextLeagueButton();

    // For a layout that previews the next car by name and swaps parts of the panel; this panel uses none of them.
    std::string infoFormatForPreviewAB = "Beat level {0} with the {1} ";
    std::vector<Handle<GameObject>> _objectsToDisable;
    std::vector<Handle<GameObject>> _objectsToEnable;
    std::vector<Handle<Image>> _imagesToDisable;
    Handle<GameObject> _leaguePanel;

private:
    void OnEnable() override;

    Handle<Image> currentCarImage;
    Handle<Image> currentLeagueHeaderImage;
    Handle<Image> currentCupImage;
    Handle<Text> infoText;
    std::string infoFormat = "Beat level {0} to reach next league";
};

}  // namespace tarnline
