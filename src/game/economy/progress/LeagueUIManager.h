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
    Handle<ButtonSound> sound;

    /// The next league is open.
    bool buttonAvailable = false;
};

}  // namespace tarnline
