/*
 * Stores whether the first bonus and the rating are done, and opens the garage buttons once the
 * first bonus is over. ClaimFirstBonus stores the bonus and raises `opening`, which keeps
 * IsFirstTime true until RateUsRoutine lowers it again.
 */
#include "game/screens/prompts/RateUsPanel.h"

#include "engine/platform/Device.h"
#include "game/core/storage/StoredInt.h"
#include "game/core/util/Logger.h"
#include "game/garage/customization/CustomizationManager.h"
#include "game/screens/garage/GameScreen.h"
#include "game/screens/prompts/NativeRateUs.h"
#include "game/services/boosts/Formula1Rewarded.h"
#include "game/services/config/GeneralSettings.h"

namespace tarnline {
namespace {

constexpr StoredInt firstBonusClaimed{"MyFirstTime"};
constexpr StoredInt rated{"RateUs"};
/// Lets the first bonus's coins land.
constexpr float reviewDelaySeconds = 3;

// While customization is enabled this does nothing, and neither button is touched.
void OpenGarageButtons() {
    if (CustomizationManager::Instance->IsCustomizationEnabled) return;
    GameScreen::instance->ShowRaceButton();
    Formula1Rewarded::instance->ButtonOpener();
}

}  // namespace

CONTENT_TYPE(RateUsPanel);

void RateUsPanel::Describe(Fields& fields) {
    fields("androidRatePanel", androidRatePanel)("storeLink", storeLink);
    fields.Action("GoToStore", this, &RateUsPanel::GoToStore);
}

// The first panel to wake keeps the place. A later one logs both names and destroys its own
// object.
void RateUsPanel::Awake() {
    if (!instance) {
        instance = this;
        return;
    }
    Logger::Error(fmt::format("There's more than one RateUsPanel! {} - {}", Name(), instance->Name()));
    Destroy(gameObject);
}

int RateUsPanel::GetFirstTime() {
    return firstBonusClaimed.Get();
}

void RateUsPanel::SetFirstTime() {
    firstBonusClaimed.Set(1);
}

bool RateUsPanel::IsRateCompleted() {
    return rated.Get() == 1;
}

void RateUsPanel::SetRateStatus() {
    rated.Set(1);
}

void RateUsPanel::ClaimFirstBonus() {
    SetFirstTime();
    opening = true;
}

void RateUsPanel::StartRateUsRoutine() {
    // A call while the routine still waits starts nothing. The routine lowers the flag at its end.
    if (!std::exchange(running, true)) StartCoroutine(RateUsRoutine());
}

Routine RateUsPanel::RateUsRoutine() {
    // With this setting on there is neither a wait nor a review, and the garage opens at once.
    if (!GeneralSettings::Instance()->JessicaTutorialAB()) {
        co_await Seconds(reviewDelaySeconds);
        NativeRateUs::GetRateUs();
    }
    SetFirstTime();
    // Lowered before the buttons open, so that whatever they run already finds IsFirstTime false.
    opening = false;
    OpenGarageButtons();
    running = false;
}

void RateUsPanel::ShowButtons() {
    if (!std::exchange(showed, true)) OpenGarageButtons();
}

void RateUsPanel::GoToStore() {
    if (!storeLink.empty()) Device::OpenUrl(storeLink);
    if (androidRatePanel) androidRatePanel->SetActive(false);
}

}  // namespace tarnline
