/*
 * Shows the progress towards the next league after a race. Initialize serves a won race and
 * FailInitialize a lost one; where there is a next league, Present fills the middle part for them.
 * The win must already be counted when Initialize runs, because it shows one win fewer and lets
 * AddCup fly a cup to its target, after which the true number and fill are played in. The bottom
 * area comes last: after the flight, or at once where there is none.
 */
#include "game/economy/progress/LeagueWinUIManager.h"

#include "engine/platform/Screen.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "game/core/events/UIEventManager.h"
#include "game/core/text/TweenEx.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/economy/progress/UICongratsInfo.h"
#include "game/highway/HighwayResult.h"
#include "game/screens/dragtutorial/DragNewTutorialManager.h"
#include "game/screens/framework/UIDynamicArea.h"

namespace tarnline {
namespace {

constexpr float cupDelay = 0.99f;
constexpr float flightSeconds = 0.6f;
/// Sets how far the cup swings: an eleventh of half the screen.
constexpr float swingRatio = 1.1f;
constexpr float fillSeconds = 0.8f;
constexpr float countSeconds = 0.1f;
constexpr float shineReach = 40;
constexpr float shineSeconds = 1.2f;

const LeagueSettings& CurrentLeague() {
    return *LeagueManager::instance->currentLeague;
}

float ShareOfGoal(int level, int goal) {
    // A goal of 0 counts as met, which also avoids a division by zero.
    return goal > 0 ? static_cast<float>(level) / static_cast<float>(goal) : 1;
}

}  // namespace

CONTENT_TYPE(LeagueWinUIManager);

void LeagueWinUIManager::Describe(Fields& fields) {
    fields("mid", mid)("disableOnTuto", disableOnTuto)("bottomArea", bottomArea)("racingAB", racingAB);
    fields("progressTexts", progressTexts)("checkIconObject", checkIconObject)("nextLeagueNameText",
                                                                               nextLeagueNameText);
    fields("currentProgressionText", currentProgressionText)("maxProgressionText", maxProgressionText);
    fields("carImageDummy", carImageDummy)("carImageFiller", carImageFiller)("cupImages", cupImages);
    fields("animatedCup", animatedCup)("orginalCup", orginalCup)("targetCup", targetCup)("shineRect", shineRect);
}

void LeagueWinUIManager::Awake() {
    if (!instance) instance = this;
}

void LeagueWinUIManager::OnEnable() {
    // Noted when the race is started, so finishing the tutorial during that race does not change
    // its result screen.
    Listen(UIEventManager::OnClickRaceButton,
           [this] { IsTutorialCompleted = DragNewTutorialManager::GetTutorialStatus(); });
}

void LeagueWinUIManager::Initialize() {
    if (!IsTutorialCompleted && !racingAB) {
        ShowBottomArea();
        mid->SetActive(false);
        return;
    }
    const bool highwayTutorial = racingAB && HighwayRace::current && HighwayRace::current->tutorialLevel;
    const LeagueSettings& league = CurrentLeague();
    mid->SetActive(highwayTutorial || league.nextLeague);
    if (disableOnTuto) disableOnTuto->SetActive(!highwayTutorial);
    // Present needs a next league, so the top of the ladder leaves here.
    if (highwayTutorial || !league.nextLeague) {
        if (!highwayTutorial) ShowCups(false);
        ShowBottomArea();
        return;
    }

    if (bottomArea->manually) bottomArea->Initialize();
    // With 4 wins of 10 this shows 3 and a fill of 0.3; the flight then brings them to 4 and 0.4.
    if (Present(league, league.LeagueProgressLevel() - 1)) {
        Invoke(&LeagueWinUIManager::AddCup, cupDelay);
    } else {
        ShowBottomArea();
    }
    // True only when the level equals the goal, so wins beyond it do not ask for congratulations
    // again.
    if (league.IsReachGoal()) UICongratsInfo::instance->openCongrats = true;
}

void LeagueWinUIManager::FailInitialize() {
    const LeagueSettings& league = CurrentLeague();
    mid->SetActive(IsTutorialCompleted && league.nextLeague);
    // The active state repeats the condition above and so guards Present against an empty next
    // league. A lost race adds nothing: the level is shown as it stands, with no flight.
    if (mid->IsActiveSelf()) Present(league, league.LeagueProgressLevel());
}

bool LeagueWinUIManager::Present(const LeagueSettings& league, int shownLevel) {
    const LeagueSettings& next = *league.nextLeague;
    ShowCups(true);
    for (const auto& cup : cupImages) cup->sprite = next.LeagueIcon;
    animatedCup->GetComponent<Image>()->sprite = next.LeagueIcon;
    animatedCup->gameObject->SetActive(false);
    carImageDummy->sprite = carImageFiller->sprite = next.LeagueCarIcon;

    const int goal = league.beatCarForNextLevel;
    // Judged by the real level, not the shown one. Equality counts as under way, so the tenth win
    // of 10 still gets its flight; from the eleventh on, the check mark and a full car stand
    // instead.
    const bool underWay = league.LeagueProgressLevel() <= goal;
    maxProgressionText->SetText(std::to_string(goal));
    currentProgressionText->SetText(std::to_string(shownLevel));
    progressTexts->SetActive(underWay);
    checkIconObject->SetActive(!underWay);
    carImageFiller->fillAmount = underWay ? ShareOfGoal(shownLevel, goal) : 1;
    return underWay;
}

void LeagueWinUIManager::AddCup() {
    // Size and position are taken over under the original's own parent, since anchored positions
    // count from the parent; only then does the cup move to the target's.
    animatedCup->SetParent(orginalCup->Parent());
    animatedCup->SetSizeDelta(orginalCup->SizeDelta());
    animatedCup->SetAnchoredPosition(orginalCup->AnchoredPosition());
    orginalCup->gameObject->SetActive(true);
    animatedCup->gameObject->SetActive(true);
    animatedCup->SetParent(targetCup->Parent());
    animatedCup->SetAsFirstSibling();

    const Vec2 end = targetCup->AnchoredPosition();
    // Two eased halves of 0.3 seconds swing the cup sideways while its height changes evenly,
    // which bends the path.
    tween::Sequence(animatedCup)
        .Append(tween::AnchorPosX(animatedCup, GetStarXPos(), flightSeconds / 2).SetEase(Ease::OutCubic))
        .Append(tween::AnchorPosX(animatedCup, end.x, flightSeconds / 2).SetEase(Ease::InCubic));
    tween::AnchorPosY(animatedCup, end.y, flightSeconds).SetEase(Ease::Linear);
    // The size change lasts as long as the whole flight, so its end marks the landing.
    tween::SizeDelta(animatedCup, targetCup->SizeDelta(), flightSeconds).OnComplete(this, [this] {
        AnimateProgression();
        ShineAnimation();
        ShowBottomArea();
    });
}

float LeagueWinUIManager::GetStarXPos() {
    // In whole pixels, as the layout was made.
    const int halfPixels = Screen::Width() / 2;
    const auto half = static_cast<float>(halfPixels);
    // On a screen 1080 wide, 540 / 1.1 - 540 is about -49.
    return half / swingRatio - half;
}

void LeagueWinUIManager::AnimateProgression() {
    const int level = CurrentLeague().LeagueProgressLevel();
    tween::Fill(carImageFiller, ShareOfGoal(level, CurrentLeague().beatCarForNextLevel), fillSeconds)
        .SetEase(Ease::OutSine);
    TweenEx::TweenTextLong(currentProgressionText, level - 1, level, countSeconds);
}

void LeagueWinUIManager::ShineAnimation() {
    // A sweep still running would fight with the new one over the same position.
    tween::Kill(shineRect);
    shineRect->SetAnchoredPosition({-shineReach, 0});
    tween::AnchorPosX(shineRect, shineReach, shineSeconds).SetEase(Ease::Linear);
}

void LeagueWinUIManager::ShowCups(bool shown) {
    for (const auto& cup : cupImages) cup->gameObject->SetActive(shown);
}

void LeagueWinUIManager::ShowBottomArea() {
    if (bottomArea->manually) bottomArea->Show();
}

}  // namespace tarnline
