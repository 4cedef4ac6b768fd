/*
 * Opens the panel for a newly reachable league shortly after the garage screen appears, provided
 * openCongrats was set beforehand. NewLeague decides whether there is anything to present, and it
 * is asked again at each stage because the player can move on during the delay.
 */
#include "game/economy/progress/UICongratsInfo.h"

#include "engine/ui/Text.h"
#include "game/core/events/UIEventManager.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/economy/progress/LeagueUIManager.h"
#include "game/screens/widgets/ButtonSound.h"

namespace tarnline {
namespace {

constexpr float showDelay = 0.66f;
constexpr float soundDelay = 0.5f;

/// The next league, if the player has never been there.
Handle<LeagueSettings> NewLeague() {
    const auto next = LeagueManager::instance->currentLeague->nextLeague;
    // A true IsLeagueFirstTimeOpen counts here as already visited. The last league has no next one
    // and gives null as well.
    return next && !next->IsLeagueFirstTimeOpen() ? next : nullptr;
}

}  // namespace

CONTENT_TYPE(UICongratsInfo);

void UICongratsInfo::Describe(Fields& fields) {
    LeaguePanel::Describe(fields);
    fields("nextLeagueName", nextLeagueName)("_sound", _sound);
    fields.Action("Show", this, &UICongratsInfo::Show);
}

void UICongratsInfo::Awake() {
    LeaguePanel::Awake();
    if (!instance) instance = this;
}

void UICongratsInfo::OnEnable() {
    Listen(UIEventManager::OnChangeScreen, &UICongratsInfo::OnChangeScreen);
}

void UICongratsInfo::OnChangeScreen(UIScreenType screen) {
    if (screen != UIScreenType::GAME || !openCongrats) return;
    // The request is used up even when there is no new league, so it cannot fire on a later
    // return.
    openCongrats = false;
    const auto opened = NewLeague();
    if (!opened) return;
    // A quick player has entered that league by then, and the one after it is still locked.
    const auto show = [this, opened] {
        if (NewLeague() == opened) Show();
    };
    Invoke(show, showDelay);
}

void UICongratsInfo::Show() {
    // Show is also offered as a scene action, so it makes its own check.
    const auto league = NewLeague();
    if (!league) return;
    LeagueUIManager::instance->OpenNotifier();
    ShowLeaguePictures(*league, nextCarImage, nextLeagueHeaderImage, nextCupImage);
    nextLeagueName->SetText(league->GetLeagueName());
    nextLeagueName->color = league->LeagueProgressColor;
    Open();
    // Counted from the opening, so after a screen change the sound comes at about 0.66 + 0.5 =
    // 1.16 seconds.
    Invoke(&UICongratsInfo::DelaySound, soundDelay);
}

void UICongratsInfo::DelaySound() {
    _sound->PlayButtonSound();
}

}  // namespace tarnline
