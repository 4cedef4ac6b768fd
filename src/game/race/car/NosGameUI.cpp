/*
 * Shows the nitro button during a drag race and turns a click on it into a timed burn. The number
 * of charges reaches it through OnPublishTotalNos and is kept in a stored value, from which the
 * text and the visibility are read. Second gear arms the button, Fire starts a coroutine that
 * switches the nitro on and off, and the status event drains the fill images and then spends the
 * charge. The end of the level cuts short a burn that is still running.
 */
#include "game/race/car/NosGameUI.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/UIEventManager.h"
#include "game/core/storage/StoredInt.h"
#include "game/race/car/GearProperties.h"
#include "game/screens/widgets/UIButton.h"
#include "game/services/analytics/AnalyticsDataContainer.h"

namespace tarnline {
namespace {

constexpr StoredInt nitroCount{"NitroCount"};
constexpr float growSeconds = 0.2f;
constexpr float fadeSeconds = 0.15f;

}  // namespace

CONTENT_TYPE(NosGameUI);

void NosGameUI::Describe(Fields& fields) {
    fields("nosButton", nosButton)("nosFillerImages", nosFillerImages)("countText", countText);
}

void NosGameUI::Awake() {
    // The first instance to wake keeps the slot, and a later one does not replace it.
    if (!instance) instance = this;
    nosCanvasUI = GetComponent<CanvasGroup>();
}

void NosGameUI::OnEnable() {
    Listen(EventManager::OnSceneLoaded, &NosGameUI::SceneLoadedAdapter);
    Listen(EventManager::OnPublishTotalNos, &NosGameUI::SetNitroCount);
    Listen(EventManager::OnPlayerGear2, &NosGameUI::RaceStarted);
    Listen(EventManager::OnNitroStatusChanged, &NosGameUI::NitroEventAdapter);
    Listen(EventManager::OnDragLevelEnd, &NosGameUI::ResetNitroStatus);
    Listen(EventManager::OnDragLevelEnd, &NosGameUI::RaceFinishedAdapter);
    Listen(UIEventManager::OnChangeScreen, [this](UIScreenType screen) {
        if (screen == UIScreenType::DRAG) ShowCount();
    });
}

void NosGameUI::Start() {
    uiButton = nosButton->GetComponent<UIButton>();
    nosButton->onClick.Add(this, &NosGameUI::Fire);
}

int NosGameUI::NitroCount() {
    return nitroCount.Get();
}

// The last charge leaves the button in view, so that it does not vanish under the thumb.
void NosGameUI::SetNitroCount(int count) {
    // The text is not redrawn here. ShowCount reads this stored value, so it has to run after the
    // store has been updated.
    nitroCount.Set(count);
    if (count > 0) CanGroupActivate(true);
}

void NosGameUI::IncreaseNitroCount() {
    Pulse();
    // The wallet changes before the text is drawn, or the text would show the old number.
    EventManager::instance->AddNos(1);
    ShowCount();
}

void NosGameUI::CanGroupActivate(bool active) {
    // Touches are switched at once, while the growth and the fade take a fraction of a second
    // more.
    nosCanvasUI->interactable = nosCanvasUI->blocksRaycasts = active;
    if (active) {
        tween::Scale(transform, 1, growSeconds).SetEase(Ease::OutSine);
        tween::Fade(nosCanvasUI, 1, fadeSeconds).SetEase(Ease::OutSine);
    } else {
        nosCanvasUI->alpha = 0;
        transform->SetLocalScale(Vec3(0));
    }
}

void NosGameUI::ShowCount() {
    countText->SetText(std::to_string(NitroCount()));
}

// This is a second lock beside the canvas group: a visible button can still be asleep, with empty
// fills.
void NosGameUI::SetReady(bool ready) {
    nosButton->interactable = ready;
    SetFills(ready ? 1 : 0);
}

void NosGameUI::SetFills(float amount) {
    for (const auto& image : nosFillerImages) image->fillAmount = amount;
}

// The handle is filled in Start, and a charge can be added before that, hence the test.
void NosGameUI::Pulse() {
    if (uiButton) uiButton->ButtonOnClickManual();
}

void NosGameUI::SceneLoadedAdapter(Scenes scene) {
    if (scene != Scenes::DRAG) return;
    SetReady(false);
    CanGroupActivate(NitroCount() > 0);
}

// Clearing the flag here, and setting it in the burn, is what limits the nitro to one use in a
// race.
void NosGameUI::RaceStarted() {
    alreadyUsed = false;
    SetReady(NitroCount() > 0);
}

void NosGameUI::Fire() {
    if (NitroCount() <= 0 || alreadyUsed) return;
    if (!_nitroRoutine.IsRunning()) _nitroRoutine = StartCoroutine(NitroRoutine());
    Pulse();
    AnalyticsDataContainer::ValueChanged(DataTypes::NitroUsed, "true");
}

Routine NosGameUI::NitroRoutine() {
    nosButton->interactable = false;
    alreadyUsed = true;
    EventManager::instance->NitroHandler(true);
    co_await Seconds(GearProperties::Instance()->nitroDuration);
    EventManager::instance->NitroHandler(false);
}

void NosGameUI::NitroEventAdapter(bool status) {
    if (status) {
        // The fill runs as long as the wait in NitroRoutine, so the images are empty just when the
        // burn ends.
        const auto drain = [](Handle<Image> image) {
            return tween::Fill(image, 0, GearProperties::Instance()->nitroDuration).SetEase(Ease::Linear);
        };
        drainTweens = {drain(nosFillerImages[0]), drain(nosFillerImages[1])};
    } else {
        EventManager::instance->AddNos(-1);
        ShowCount();
    }
}

void NosGameUI::ResetNitroStatus() {
    // Without a burn there are no tweens, and the fills are left as they are.
    if (!drainTweens) return;
    for (const Tween& drain : *drainTweens) drain.Kill();
    drainTweens.reset();
    SetFills(1);
}

void NosGameUI::RaceFinishedAdapter() {
    if (!_nitroRoutine.IsRunning()) return;
    // A stopped coroutine never reaches its own closing call, so the nitro is switched off here
    // instead.
    _nitroRoutine.Stop();
    EventManager::instance->NitroHandler(false);
    alreadyUsed = false;
}

}  // namespace tarnline
