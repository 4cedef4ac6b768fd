/*
 * Hands out nitro around the question of notifications, and stores the outcome in two flags: one
 * for having been asked, one for having refused. ActivatePanel and AlternatifActivatePanel each
 * test one flag and then share ActivationRoutine, which waits for a race to be set up. The refuse
 * and claim handlers grant their own amounts, store their flags and leave through DeActivatePanel.
 */
#include "game/screens/prompts/NotificationScreen.h"

#include "engine/platform/Input.h"
#include "engine/tween/Animator.h"
#include "engine/ui/Button.h"
#include "game/core/boot/SceneController.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/UIEventManager.h"
#include "game/core/storage/StoredInt.h"
#include "game/core/util/Logger.h"
#include "game/race/hud/UIDragScreen.h"
#include "game/screens/dragtutorial/DragNewTutorialManager.h"
#include "game/screens/prompts/NotificationController.h"
#include "game/screens/widgets/NitroUIAnimator.h"
#include "game/services/analytics/AdjustAnalyticsManager.h"
#include "game/services/analytics/AnalyticsManager.h"

namespace tarnline {
namespace {

constexpr StoredInt alreadyAsked{"AlreadyAskedNotif"};
constexpr StoredInt rejected{"NotifRejected"};
constexpr int nitroForAllowing = 3;
constexpr int nitroForRefusing = 1;
constexpr float slideInSeconds = 0.33f;
constexpr float buttonRestSeconds = 2;

bool IsIn(Scenes scene) {
    return SceneController::instance->currentScene == scene;
}

// Chooses the way by scene: in DRAG the count goes to the nitro animation, elsewhere straight to
// AddNos. A refusal in DRIFT therefore calls AddNos(1).
void GrantNitro(int count) {
    if (IsIn(Scenes::DRAG)) {
        NitroUIAnimator::instance->PlayAnimation(count);
    } else {
        EventManager::instance->AddNos(count);
    }
}

}  // namespace

CONTENT_TYPE(NotificationScreen);

void NotificationScreen::Describe(Fields& fields) {
    fields("yesButton", yesButton)("noButton", noButton)("claimButton", claimButton);
    fields("iosPanel", iosPanel)("androidPanel", androidPanel)("permissionToken", permissionToken);
}

bool NotificationScreen::AlreadyAskedNotif() {
    return alreadyAsked.Get() == 1;
}

bool NotificationScreen::NotifRejected() {
    return rejected.Get() == 1;
}

void NotificationScreen::Awake() {
    if (!instance) instance = this;
    yesButton->onClick.Add(this, [this] { StartCoroutine(Positive()); });
    noButton->onClick.Add(this, &NotificationScreen::Negative);
    claimButton->onClick.Add(this, &NotificationScreen::AndroidPositive);
}

void NotificationScreen::OnEnable() {
    // Once true it stays true: a race set up before the tutorial is done leaves it false, and the
    // first one after that sets it for as long as this component lives.
    Listen(EventManager::OnDragSetup, [this] { canShow = canShow || DragNewTutorialManager::GetTutorialStatus(); });
}

void NotificationScreen::Update() {
    if (Input::KeyPressed(Key::Q)) Logger::Error(fmt::format("NotifRejected: {}", BoolText(NotifRejected())));
}

void NotificationScreen::ActivatePanel() {
    if (!AlreadyAskedNotif()) StartCoroutine(ActivationRoutine());
}

// Tests the refusal instead of the asked flag. Negative sets both, so a player who refused gets
// through here but no longer through ActivatePanel.
void NotificationScreen::AlternatifActivatePanel() {
    if (NotifRejected()) StartCoroutine(ActivationRoutine());
}

Routine NotificationScreen::ActivationRoutine() {
    // Nothing is granted or stored during this wait, so a game closed before the race leaves the
    // flag unset, and a later ActivatePanel can still give the nitro.
    co_await WaitUntil([this] { return canShow; });
    GrantNitro(nitroForAllowing);
    alreadyAsked.Set(1);
}

Routine NotificationScreen::Positive() {
    SetButtonsInteractable(false);
    co_await WaitUntil([] { return !NotificationController::Instance->isAuthorizing; });
    Logger::Error(fmt::format("ISAUTHORIZING: {}", BoolText(NotificationController::Instance->isAuthorizing)));
}

void NotificationScreen::Negative() {
    GrantNitro(nitroForRefusing);
    AnalyticsManager::Instance->InteractionEvent("Allow_No");
    rejected.Set(1);
    alreadyAsked.Set(1);
    // Switched off at once, so that a second press cannot grant again while the panel closes;
    // DeActivatePanel switches them back on after two seconds.
    SetButtonsInteractable(false);
    DeActivatePanel();
}

void NotificationScreen::AndroidPositive() {
    NitroUIAnimator::instance->PlayAnimation(nitroForAllowing);
    alreadyAsked.Set(1);
    SetButtonsInteractable(false);
    DeActivatePanel();
}

void NotificationScreen::DeActivatePanel() {
    // ScreenAdapter stops the time, and nothing else in this class starts it again. This comes
    // before the scene check, so it happens even in a scene where no screen is changed.
    Time::SetScale(1);
    if (IsIn(Scenes::DRAG)) {
        UIEventManager::instance->ChangeScreen(UIScreenType::DRAG);
        UIDragScreen::instance->ShowUIs();
    } else if (IsIn(Scenes::DRIFT)) {
        UIEventManager::instance->ChangeScreen(UIScreenType::GAME);
    }
    Invoke([this] { SetButtonsInteractable(true); }, buttonRestSeconds);
}

void NotificationScreen::SetButtonsInteractable(bool interactable) {
    yesButton->interactable = noButton->interactable = interactable;
}

void NotificationScreen::PanelInit() {
    androidPanel->SetActive(true);
    iosPanel->SetActive(false);
    // The animator is optional: a panel without one is simply shown.
    if (const auto animator = androidPanel->GetComponent<Animator>()) animator->SetEnabled(true);
}

void NotificationScreen::ScreenAdapter() {
    Invoke([] { Time::SetScale(0); }, slideInSeconds);
}

void NotificationScreen::ReportPermission() {
    AdjustAnalyticsManager::instance->SendEvent(permissionToken);
    AdjustAnalyticsManager::instance->SendGADesignEvent("allownotif");
}

}  // namespace tarnline
