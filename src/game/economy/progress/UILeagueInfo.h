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

private:
    void OnEnable() override;

    LeaguePictures current;
    Handle<Text> infoText;
    std::string infoFormat = "Beat level {0} to reach next league";
};

}  // namespace tarnline
