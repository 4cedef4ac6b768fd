/*
 * Opens and closes a panel through its canvas group and sliding area, and fills in the pictures of
 * a league.
 */
#include "game/economy/progress/LeaguePanel.h"

#include "engine/tween/UiTweens.h"
#include "game/economy/leagues/LeagueSettings.h"
#include "game/screens/framework/UIDynamicArea.h"

namespace tarnline {
namespace {

constexpr float fadeDelay = 0.33f;
constexpr float fadeSeconds = 0.55f;

}  // namespace

void ShowLeaguePictures(const LeagueSettings& league, Handle<Image> car, Handle<Image> header, Handle<Image> cup) {
    car->sprite = league.LeagueCarIcon;
    header->sprite = league.LeagueNameHeaderSprite;
    cup->sprite = league.LeagueIcon;
}

void LeaguePanel::Describe(Fields& fields) {
    fields("nextCarImage", nextCarImage)("nextLeagueHeaderImage", nextLeagueHeaderImage)("nextCupImage", nextCupImage);
    fields("uiArea", uiArea);
    fields.Action("Hide", this, &LeaguePanel::Hide);
}

void LeaguePanel::Awake() {
    canvasGroup = GetComponent<CanvasGroup>();
}

void LeaguePanel::Open() {
    // A fade left over from Hide would otherwise go on and make the reopened panel vanish.
    tween::Kill(canvasGroup);
    canvasGroup->SetShown(true);
    uiArea->Show();
}

void LeaguePanel::Hide() {
    uiArea->Hide();
    tween::Fade(canvasGroup, 0, fadeSeconds).SetDelay(fadeDelay);
    // Input stops at once, although the panel stays visible until the fade ends 0.88 seconds
    // later.
    canvasGroup->blocksRaycasts = canvasGroup->interactable = false;
}

}  // namespace tarnline
