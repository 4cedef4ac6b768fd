/*
 * Fills the panel from the current league and the one after it, then opens it. Showing and hiding
 * go through static events, so a caller needs no handle to the panel.
 */
#include "game/economy/progress/UILeagueInfo.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventManager.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/economy/wallet/CoinManager.h"

namespace tarnline {

CONTENT_TYPE(UILeagueInfo);

void UILeagueInfo::Describe(Fields& fields) {
    LeaguePanel::Describe(fields);
    fields("currentCarImage", currentCarImage)("currentLeagueHeaderImage", currentLeagueHeaderImage);
    fields("currentCupImage", currentCupImage)("infoText", infoText)("infoFormat", infoFormat);
    fields("infoFormatForPreviewAB", infoFormatForPreviewAB)("_objectsToDisable", _objectsToDisable);
    fields("_objectsToEnable", _objectsToEnable)("_imagesToDisable", _imagesToDisable)("_leaguePanel", _leaguePanel);
    fields.Action("NextLeagueButton", this, &UILeagueInfo::NextLeagueButton);
}

void UILeagueInfo::OnEnable() {
    Listen(OnShowLeagueInfo, &UILeagueInfo::Show);
    Listen(OnHideLeagueInfo, &UILeagueInfo::Hide);
}

void UILeagueInfo::Show() {
    const LeagueSettings& league = *LeagueManager::instance->currentLeague;
    ShowLeaguePictures(league, currentCarImage, currentLeagueHeaderImage, currentCupImage);
    // The last league has no next one; its panel still opens, with the next league's pictures left
    // as they were.
    if (league.nextLeague) {
        ShowLeaguePictures(*league.nextLeague, nextCarImage, nextLeagueHeaderImage, nextCupImage);
    }
    // The format is a scene field, so it is parsed at run time. With the default text, a goal of
    // 12 gives "Beat level 12 to reach next league".
    infoText->SetText(fmt::format(fmt::runtime(infoFormat), league.beatCarForNextLevel));
    Open();
}

void UILeagueInfo::NextLeagueButton() {
    LeagueManager::instance->NextLeague();
    Hide();
    // The balance is read after NextLeague has run; 300 coins become a change of -300.
    EventManager::instance->AddCoin(-CoinManager::instance->GetCoin(), false);
}

}  // namespace tarnline
