#pragma once

#include "game/Prelude.h"

namespace tarnline {

class ButtonSound;
class LeagueSettings;
class NotifierIdleAnimation;

/// The garage's league bar: the way to the next league with its goal, and the way back.
class LeagueUIManager : public Component {
public:
    static inline Handle<LeagueUIManager> instance;

    void Describe(Fields& fields) override;

    /// Of the current league.
    static bool isLeagueAvailable();
    /// Shows the new-league marker.
    void OpenNotifier();

    // A second set of names and a badge for a layout that words the goal differently; the bar keeps them hidden.
    Handle<Text> alternativePrevLeagueNameText;
    Handle<Text> alternativeLeagueNameText;
    Handle<GameObject> ABTextParent;
    // Parts of the bar's layout that only the scene uses.
    Handle<Transform> prevArea;
    Handle<Transform> nextArea;
    std::string costTextFormat = "{0} $";
    Handle<Text> costText;
    Handle<Text> openedLeagueName;
    Handle<Image> beatTextBG;

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

    void UpdateLeagueArea();
    void ShowNext(const LeagueSettings& league);
    void ShowPrevious(std::string_view name, Handle<Sprite> icon);
    void NextLeague();
    void PreviousLeague();
    void DelaySound();
    void HideAlternatives() const;

    Handle<Button> nextLeagueButton;
    Handle<Text> nextLeagueNameText;
    Handle<Image> nextLeagueIcon;
    Handle<Text> beatText;
    std::string beatTextFormat = "BEAT LEVEL {0}";
    Handle<GameObject> nextAvailableObject;
    Handle<GameObject> nextNotAvailableObject;
    Handle<NotifierIdleAnimation> notifier;
    Handle<Button> previousLeagueButton;
    Handle<Text> prevLeagueNameText;
    Handle<Image> prevLeagueIcon;
    Handle<ButtonSound> _sound;

    /// The next league is open.
    bool buttonAvailable = false;
};

}  // namespace tarnline
