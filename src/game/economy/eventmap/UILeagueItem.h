#pragma once

#include "game/Prelude.h"

namespace tarnline {

class LeagueSettings;
class UIRewardedButton;

/// An event league's card on the map. Some adverts or tickets unlock the league for good, and then it starts from here.
class UILeagueItem : public Component {
public:
    void Describe(Fields& fields) override;

    void InitializeView(Handle<LeagueSettings> league);
    Handle<LeagueSettings> League() const { return leagueSettings; }
    /// A card with no league draws nothing.
    void UpdateView();
    void RefreshView() { UpdateView(); }

    /// The adverts watched and the tickets spent for this league so far.
    int ShowedRWCount() const;
    /// Asks for one advert.
    void UnlockLeague();
    void RwCompleted();
    void OnButtonClick(bool ticketUsed);
    void OnStartButtonClick();

private:
    void OnEnable() override;
    std::string CountKey() const;
    void SetShowedRWCount(int count);
    Routine LoadLeagueRoutine();

    Handle<LeagueSettings> leagueSettings;
    /// The adverts or tickets that unlock it.
    int rewardedCount = 1;

    Handle<Text> raceWinsText;
    Handle<Text> beatCarText;
    Handle<Text> unlockText;
    Handle<Image> carImage;
    Handle<Image> leagueCupImage;
    Handle<Image> frame;
    Handle<Image> leagueAvailableCupImage;
    Handle<Image> leagueAvailableLeagueNameHeader;
    Handle<Image> unlockButtonIcon;
    Handle<Sprite> rwIcon;
    /// Covers the start button.
    Handle<GameObject> unavailableArea;
    Handle<GameObject> beatCarArea;
    Handle<Button> startButton;
    Handle<UIRewardedButton> _rewardedButton;

    // Parts of the card that its drawing leaves as the card sets them.
    Handle<Text> leagueNameText;
    Handle<Text> price;
    Handle<Button> unlockButton;
    Handle<Button> comingSoonButton;
    Handle<GameObject> ticket;
};

}  // namespace tarnline
