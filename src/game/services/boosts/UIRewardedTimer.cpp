#include "game/services/boosts/UIRewardedTimer.h"

#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/UIEventManager.h"
#include "game/core/text/NumberText.h"
#include "game/rewards/offers/OfferControllerAB.h"
#include "game/screens/framework/UIDynamicArea.h"
#include "game/screens/prompts/RateUsPanel.h"
#include "game/services/ads/RewardedPlacement.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/boosts/BoostClock.h"
#include "game/services/boosts/UIRewardedButton.h"
#include "game/services/boosts/UIRewardedController.h"

namespace tarnline {
namespace {

constexpr float runSeconds = 30;
/// What the claim-all offer gives a boost that has been used before.
constexpr float repeatedTripleSeconds = 20;
constexpr float alertSeconds = 5;
constexpr float slideSeconds = 0.33f;
constexpr float returnSeconds = 10;

// A race has no offers.
bool IsTripleReward() {
    return OfferControllerAB::Instance && OfferControllerAB::Instance->TripleRewardStarted;
}

}  // namespace

CONTENT_TYPE(UIRewardedTimer);

void UIRewardedTimer::Describe(Fields& fields) {
    fields("TotalTime", TotalTime)("rewardedType", rewardedType);
    fields("buttonDynamicArea", buttonDynamicArea)("timerDynamicArea", timerDynamicArea);
    fields("rewardedButton", rewardedButton)("timerText", timerText)("timerFill", timerFill);
    fields("rewardedBG", rewardedBG)("defaultColor", defaultColor)("alertColor", alertColor);
    fields.Check(TotalTime > 0, "TotalTime must be above 0");
}

void UIRewardedTimer::Awake() {
    uiRewardedButton = GetComponent<UIRewardedButton>();
}

void UIRewardedTimer::OnEnable() {
    Listen(EventManager::OnSceneLoadedUnique, &UIRewardedTimer::ReloadRewardeds);
    // The race button also stops a run: left counting, its end would come in the middle of the race.
    Listen(UIEventManager::OnClickRaceButton, [this] {
        drifScene = false;
        // A run begins a moment after it is won, as its countdown slides in. Cut off before that, it has given the
        // player nothing of what was watched or spent for it.
        if (isRunning && !announced) {
            owed = true;
            owedTriple = tripleRun;
        }
        DropRun();
    });
    if (!uiRewardedButton) {
        Listen(rewardedButton->onClick, &UIRewardedTimer::OnClickedRewardedButton);
        return;
    }
    Listen(uiRewardedButton->OnRewardedButtonClicked, &UIRewardedTimer::UiRewardedButton_OnRewardedButtonClicked);
    Listen(uiRewardedButton->OnButtonClicked, [this] {
        if (rewardedType != RewardedType::F1) UIRewardedController::instance->CloseF1();
    });
}

void UIRewardedTimer::Start() {
    buttonDynamicArea->Initialize();
    timerDynamicArea->Initialize();
}

void UIRewardedTimer::SetTime(float seconds) {
    remainingTime = std::clamp(seconds, 0.0f, TotalTime);
    timerText->SetText(FormatPattern(remainingTime, "F1"));
    if (timerFill) timerFill->fillAmount = remainingTime / TotalTime;
}

void UIRewardedTimer::SetColor(Color color, float animTime) {
    for (const Handle<Text>& text : rewardedBG) {
        if (animTime == 0) {
            text->color = color;
        } else {
            tween::Tint(text, color, slideSeconds);
        }
    }
}

void UIRewardedTimer::CloseButton() {
    buttonDynamicArea->Hide();
}

void UIRewardedTimer::OpenButton() {
    buttonDynamicArea->Show();
}

void UIRewardedTimer::ReloadRewardeds(Scenes scene) {
    DropRun();
    buttonDynamicArea->Initialize();
    timerDynamicArea->Initialize();
    drifScene = true;
    if (scene == Scenes::DRIFT && std::exchange(owed, false)) return PayOwedRun();
    ShowButtonSoon(true);
}

// The garage's offers are new with the scene, and the triple income with them: it comes back with its boosts.
void UIRewardedTimer::PayOwedRun() {
    if (std::exchange(owedTriple, false) && OfferControllerAB::Instance)
        OfferControllerAB::Instance->TripleRewardStarted = true;
    OnRewardedComplete();
}

void UIRewardedTimer::ShowButtonSoon(bool tensecond) {
    returnRoutine.Stop();
    returnRoutine = StartCoroutine(ShowButtonAgain(tensecond));
}

Routine UIRewardedTimer::ShowButtonAgain(bool tensecond) {
    co_await WaitUntil([] { return !RateUsPanel::IsFirstTime(); });
    if (tensecond) co_await Seconds(returnSeconds);
    co_await WaitUntil([this] {
        const bool inGarage = UIEventManager::instance->GetCurrentScreen() == UIScreenType::GAME && drifScene;
        return inGarage && !isF1Active && !isRunning;
    });
    OpenButton();
}

void UIRewardedTimer::UiRewardedButton_OnRewardedButtonClicked(bool ticketUsed) {
    if (!ticketUsed) {
        OnClickedRewardedButton();
    } else if (drifScene && !isF1Active) {
        OnRewardedComplete();
    } else {
        // The race or the formula car got in while the badge played.
        EventManager::instance->AddTicket(1);
    }
}

void UIRewardedTimer::OnClickedRewardedButton() {
    AnalyticsManager::Instance->RewardedEvent(RewardedAdType::TIMER, rewardedType);
    placement::ShowForBoost(fmt::format("TIMER_{}", EnumName(rewardedType)),
                            {this, &UIRewardedTimer::OnRewardedComplete});
}

void UIRewardedTimer::OnRewardedComplete() {
    timerDynamicArea->Show();
    CloseButton();
    tripleRun = IsTripleReward();
    if (!tripleRun) TotalTime = runSeconds;
    SetTime(TotalTime);
    SetColor(defaultColor, 0);
    if (std::exchange(isRunning, true)) return;

    StopAllCoroutines();
    StartCoroutine(RewardedTimerRoutine());
}

Routine UIRewardedTimer::RewardedTimerRoutine() {
    co_await Seconds(slideSeconds);
    announced = true;
    EventManager::instance->StartReward(rewardedType);

    while (remainingTime > 0) {
        co_await Seconds(boostTickSeconds);
        SetTime(AfterBoostTick(remainingTime));
        if (remainingTime < alertSeconds) SetColor(alertColor, 0);
    }
    returnRoutine.Stop();
    EndRun();
    TotalTime = repeatedTripleSeconds;

    co_await Seconds(slideSeconds);
    timerDynamicArea->Hide();
    ShowButtonSoon(true);
}

// Every end clears the triple income, not only a count to zero: a run closed early would leave it on for good.
void UIRewardedTimer::EndRun() {
    if (!std::exchange(isRunning, false)) return;
    if (std::exchange(announced, false)) EventManager::instance->EndReward(rewardedType);
    if (IsTripleReward()) OfferControllerAB::Instance->TripleRewardStarted = false;
}

// With no end raised: the race button has told the garage already.
void UIRewardedTimer::DropRun() {
    StopAllCoroutines();
    announced = false;
    EndRun();
}

void UIRewardedTimer::Close() {
    StopAllCoroutines();
    EndRun();
    CloseButton();
    timerDynamicArea->Hide();
}

void UIRewardedTimer::CloseButtonF1Started() {
    isF1Active = true;
    Close();
}

void UIRewardedTimer::OpenButtonF1Ended() {
    isF1Active = false;
    ShowButtonSoon(false);
}

}  // namespace tarnline
