/*
 * Draws one league's card and counts the adverts and tickets that go towards unlocking it. The
 * count lives in the preferences under a key for the league, so it does not depend on the card
 * object. Adverts and tickets both end in SetShowedRWCount, which stores the count, opens the
 * league when it is full and redraws. The start button loads the league behind the loading screen
 * and then opens the game menu.
 */
#include "game/economy/eventmap/UILeagueItem.h"

#include "engine/render/Sprite.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/UIEventManager.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/screens/loading/InGameLoadingScreen.h"
#include "game/services/ads/RewardedPlacement.h"
#include "game/services/boosts/UIRewardedButton.h"

namespace tarnline {
namespace {

constexpr float loadingSeconds = 1;

}  // namespace

CONTENT_TYPE(UILeagueItem);

void UILeagueItem::Describe(Fields& fields) {
    fields("leagueSettings", leagueSettings)("rewardedCount", rewardedCount);
    fields("raceWinsText", raceWinsText)("beatCarText", beatCarText)("unlockText", unlockText);
    fields("carImage", carImage)("leagueCupImage", leagueCupImage)("frame", frame);
    fields("leagueAvailableCupImage", leagueAvailableCupImage);
    fields("leagueAvailableLeagueNameHeader", leagueAvailableLeagueNameHeader);
    fields("unlockButtonIcon", unlockButtonIcon)("rwIcon", rwIcon);
    fields("unavailableArea", unavailableArea)("beatCarArea", beatCarArea);
    fields("startButton", startButton)("_rewardedButton", _rewardedButton);
    fields("leagueNameText", leagueNameText)("price", price)("unlockButton", unlockButton);
    fields("comingSoonButton", comingSoonButton)("ticket", ticket);
    fields.Check(rewardedCount >= 1, "rewardedCount must be at least 1, or no advert would ever unlock the league");
}

void UILeagueItem::OnEnable() {
    Listen(startButton->onClick, &UILeagueItem::OnStartButtonClick);
    Listen(_rewardedButton->OnRewardedButtonClicked, &UILeagueItem::OnButtonClick);
    Listen(EventManager::OnLevelCompleted, &UILeagueItem::RefreshView);
    Listen(EventManager::OnProgressionUIChanged, &UILeagueItem::UpdateView);
}

void UILeagueItem::InitializeView(Handle<LeagueSettings> league) {
    leagueSettings = league;
    UpdateView();
}

void UILeagueItem::UpdateView() {
    if (!leagueSettings) return;
    const LeagueSettings& league = *leagueSettings;
    // Both images get the icon whatever the league's state; further down, the second is hidden
    // until the league is available.
    leagueCupImage->sprite = leagueAvailableCupImage->sprite = league.LeagueIcon;
    carImage->sprite = league.LeagueCarIcon;
    leagueAvailableLeagueNameHeader->sprite = league.LeagueNameHeaderSprite;
    frame->color = league.LeagueProgressColor;
    raceWinsText->SetText(std::to_string(league.LeagueProgressLevel()));

    // A league with no previous one hides this area, and its text is then left untouched. The
    // number shown belongs to the previous league, whose settings hold it.
    beatCarArea->SetActive(static_cast<bool>(league.previousLeague));
    if (league.previousLeague) beatCarText->SetText(fmt::format("x{}", league.previousLeague->beatCarForNextLevel));

    unavailableArea->SetActive(!league.IsLeagueAvailable());
    leagueAvailableCupImage->gameObject->SetActive(league.IsLeagueAvailable());
    unlockButtonIcon->sprite = rwIcon;
    // With one advert watched out of three this reads 1/3.
    unlockText->SetText(fmt::format("{}/{}", ShowedRWCount(), rewardedCount));
}

std::string UILeagueItem::CountKey() const {
    // Stored counts are found by this exact text, so changing it or a league's ID would lose the
    // progress made under the old key. It needs a league to be set.
    return fmt::format("eventsOpenRW {}", leagueSettings->LeagueID);
}

int UILeagueItem::ShowedRWCount() const {
    return Prefs::GetInt(CountKey());
}

void UILeagueItem::SetShowedRWCount(int count) {
    // Stored first, because UpdateView reads the count back from the preferences.
    Prefs::SetInt(CountKey(), count);
    if (count >= rewardedCount) leagueSettings->SetIsLeagueAvailable(true);
    UpdateView();
}

void UILeagueItem::OnButtonClick(bool ticketUsed) {
    if (!leagueSettings) return;
    // A ticket counts at once, whereas an advert counts only when RwCompleted is called.
    if (!ticketUsed) return UnlockLeague();
    const int count = ShowedRWCount();
    // With three needed, a count of 2 becomes 3 and opens the league. A count of 3 stays 3, but
    // still passes through the setter, which marks the league as available again.
    SetShowedRWCount(count < rewardedCount ? count + 1 : count);
}

void UILeagueItem::UnlockLeague() {
    // A full count asks for no further advert.
    if (ShowedRWCount() < rewardedCount) placement::ShowForBoost("eventsRW", {this, &UILeagueItem::RwCompleted});
}

void UILeagueItem::RwCompleted() {
    // The count is read when the advert completes, not when it was asked for, so a ticket spent in
    // between is kept.
    SetShowedRWCount(ShowedRWCount() + 1);
}

void UILeagueItem::OnStartButtonClick() {
    // The routine follows the league handle without a test, so a card with no league must stop
    // here.
    if (leagueSettings) StartCoroutine(LoadLeagueRoutine());
}

Routine UILeagueItem::LoadLeagueRoutine() {
    UIEventManager::instance->OpenInGameLoading();
    LeagueManager::instance->LoadSpecificLeague(leagueSettings->LeagueID);
    // The second is counted from the return of the load call, so the loading screen stays up for
    // at least that long.
    co_await Seconds(loadingSeconds);
    // Ends the loading screen's routines before the menu opens, so that they do not run on behind
    // it.
    InGameLoadingScreen::instance->KillAllRoutines();
    UIEventManager::instance->OpenGameMenu();
}

}  // namespace tarnline
