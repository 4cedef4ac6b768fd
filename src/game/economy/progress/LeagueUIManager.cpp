/*
 * Draws the league bar and carries out its two buttons. Each of the two league events redraws the
 * whole bar from the current league: both directions are hidden, then those that apply are shown.
 * ShowNext also notes whether the next league is open, and NextLeague decides by that note whether
 * to move on or to show the league info. The change of league itself is left to LeagueManager.
 */
#include "game/economy/progress/LeagueUIManager.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventManager.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/economy/progress/UILeagueInfo.h"
#include "game/screens/widgets/ButtonSound.h"
#include "game/screens/widgets/NotifierIdleAnimation.h"
#include "game/services/analytics/AnalyticsDataContainer.h"
#include "game/services/analytics/AnalyticsManager.h"

namespace tarnline {
namespace {

constexpr float soundDelay = 0.5f;

void Report(std::string_view button) {
    using enum DataTypes;
    // The event below lists kinds of data, not values, so the pressed button has to be stored
    // first.
    AnalyticsDataContainer::ValueChanged(ButtonType, button);
    AnalyticsManager::Instance->CreateByteBrewCustomEvent(
        "Interactions", std::vector{ButtonType, League, LevelID, StaminaUpgrade, PowerUpgrade, IncomeUpgrade,
                                    SoftCurrency, HardCurrency, TuningCount, Nitro, PlayTime, TotalRaceID});
}

}  // namespace

CONTENT_TYPE(LeagueUIManager);

void LeagueUIManager::Describe(Fields& fields) {
    fields("nextLeagueButton", nextLeagueButton)("nextLeagueNameText", nextLeagueNameText);
    fields("nextLeagueIcon", nextLeagueIcon)("beatText", beatText)("beatTextFormat", beatTextFormat);
    fields("nextAvailableObject", nextAvailableObject)("nextNotAvailableObject", nextNotAvailableObject);
    fields("previousLeagueButton", previousLeagueButton)("prevLeagueNameText", prevLeagueNameText);
    fields("prevLeagueIcon", prevLeagueIcon)("notifier", notifier)("_sound", _sound);
    fields("alternativePrevLeagueNameText", alternativePrevLeagueNameText);
    fields("alternativeLeagueNameText", alternativeLeagueNameText)("ABTextParent", ABTextParent);
    fields("prevArea", prevArea)("nextArea", nextArea)("costTextFormat", costTextFormat)("costText", costText);
    fields("openedLeagueName", openedLeagueName)("beatTextBG", beatTextBG);
}

void LeagueUIManager::Awake() {
    if (!instance) instance = this;
}

void LeagueUIManager::OnEnable() {
    Listen(EventManager::OnLeagueLoaded, &LeagueUIManager::UpdateLeagueArea);
    Listen(EventManager::OnUpdateLeagueProps, &LeagueUIManager::UpdateLeagueArea);
}

void LeagueUIManager::Start() {
    nextLeagueButton->onClick.Add(this, &LeagueUIManager::NextLeague);
    previousLeagueButton->onClick.Add(this, &LeagueUIManager::PreviousLeague);
}

bool LeagueUIManager::isLeagueAvailable() {
    return LeagueManager::instance->currentLeague->IsLeagueAvailable();
}

void LeagueUIManager::UpdateLeagueArea() {
    const LeagueSettings& league = *LeagueManager::instance->currentLeague;
    nextLeagueButton->gameObject->SetActive(false);
    previousLeagueButton->gameObject->SetActive(false);
    HideAlternatives();
    if (league.nextLeague) ShowNext(league);
    // An event league stands outside the ladder, so its way back has a general title and no icon.
    // The lowest rung shows no way back.
    if (LeagueManager::IsEventLeague()) {
        ShowPrevious("LEAGUES", {});
    } else if (league.previousLeague) {
        ShowPrevious(league.previousLeague->GetLeagueName(), league.previousLeague->LeagueIcon);
    }
}

void LeagueUIManager::ShowNext(const LeagueSettings& league) {
    const LeagueSettings& next = *league.nextLeague;
    // Kept for the click in NextLeague, so the button acts on what the bar shows. A league opened
    // meanwhile counts only after the next redraw.
    buttonAvailable = next.IsLeagueAvailable();
    nextLeagueButton->gameObject->SetActive(true);
    // The pattern is a content field, so it is checked only at run time and a malformed one
    // throws. With "BEAT LEVEL {0}" and a goal of 10 it reads "BEAT LEVEL 10".
    beatText->SetText(fmt::format(fmt::runtime(beatTextFormat), league.beatCarForNextLevel));
    nextLeagueNameText->SetText(next.GetLeagueName());
    nextLeagueIcon->sprite = next.LeagueIcon;
    nextAvailableObject->SetActive(buttonAvailable);
    nextNotAvailableObject->SetActive(!buttonAvailable);
    // The marker stays until the next league has been loaded for the first time.
    next.IsLeagueFirstTimeOpen() ? notifier->gameObject->SetActive(false) : OpenNotifier();
}

void LeagueUIManager::ShowPrevious(std::string_view name, Handle<Sprite> icon) {
    previousLeagueButton->gameObject->SetActive(true);
    prevLeagueNameText->SetText(name);
    prevLeagueIcon->sprite = icon;
    // The empty handle passed for an event league hides the image.
    prevLeagueIcon->gameObject->SetActive(static_cast<bool>(icon));
}

void LeagueUIManager::HideAlternatives() const {
    for (const Handle<Text>& text : {alternativePrevLeagueNameText, alternativeLeagueNameText}) {
        // These parts are optional: a layout may leave them unset.
        if (text) text->gameObject->SetActive(false);
    }
    if (ABTextParent) ABTextParent->SetActive(false);
}

void LeagueUIManager::OpenNotifier() {
    notifier->gameObject->SetActive(true);
    notifier->StartAnimation();
}

void LeagueUIManager::NextLeague() {
    // A click on a locked league is reported too, but nothing is loaded and no sound is scheduled.
    if (!buttonAvailable) {
        UILeagueInfo::ShowLeagueInfo();
        Report("next_league_locked");
        return;
    }
    Report("next_league");
    LeagueManager::instance->NextLeague();
    Invoke(&LeagueUIManager::DelaySound, soundDelay);
}

void LeagueUIManager::PreviousLeague() {
    LeagueManager& leagues = *LeagueManager::instance;
    if (LeagueManager::IsEventLeague()) {
        leagues.LoadSpecificLeague(leagues.GetAvailableMaxLeague()->LeagueID);
        // Tested after the load, so it looks at the league arrived at, not the one left.
        if (leagues.currentLeague->League != Leagues::Event_Dyno) EventManager::instance->DynoStartEnd(false);
        Report("events_prev_league");
    } else {
        Report("prev_league");
        leagues.PreviousLeague();
    }
    Invoke(&LeagueUIManager::DelaySound, soundDelay);
}

void LeagueUIManager::DelaySound() {
    _sound->PlayButtonSound();
}

}  // namespace tarnline
