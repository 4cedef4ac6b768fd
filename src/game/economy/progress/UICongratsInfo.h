#pragma once

#include "game/core/events/UIScreenType.h"
#include "game/economy/progress/LeaguePanel.h"

namespace tarnline {

class ButtonSound;

/// Presents the league that the last race has opened.
class UICongratsInfo : public LeaguePanel {
public:
    static inline Handle<UICongratsInfo> instance;

    void Describe(Fields& fields) override;

    /// Only for a next league that has never been entered.
    void Show();

    /// Show on the next return to the garage.
    bool openCongrats = false;

private:
    void Awake() override;
    void OnEnable() override;
    void OnChangeScreen(UIScreenType screen);
    void DelaySound();

    Handle<Text> nextLeagueName;
    Handle<ButtonSound> _sound;
};

}  // namespace tarnline
