/*
 * Switches the scene between the garage and the customization stage in one call. It takes the
 * current car from LeagueManager to place the ground, then switches the buttons, the panels and
 * the camera's layers. Start fetches the camera, so it has to run before the first call.
 */
#include "game/garage/customization/stage/CustomizationEnviromentController.h"

#include "engine/render/Camera.h"
#include "game/core/boot/DriftLevelManager.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/screens/garage/BottomPanelController.h"
#include "game/services/boosts/UIRewardedController.h"

namespace tarnline {
namespace {

constexpr float groundDepth = 0.1f;
// This league's car is centred on one of its children, and not on its root.
constexpr int offCentreLeagueId = 5;
constexpr int centreChild = 2;

}  // namespace

CONTENT_TYPE(CustomizationEnviromentController);

void CustomizationEnviromentController::Start() {
    mainCam = DriftLevelManager::Instance->GetComponent<Camera>();
}

void CustomizationEnviromentController::SetEnviromentActivity(bool state) {
    const Handle<Transform> car = LeagueManager::instance->currentCar->transform;
    const bool isOffCentre = LeagueManager::CurrentLeagueID() == offCentreLeagueId;
    const Vec3 centre = (isOffCentre ? car->GetChild(centreChild) : car)->Position();
    groundObject->SetActive(state);
    // Only x and z come from the off-centre child; the height is the root's. With the root at y
    // 0.5 the stage lies at 0.4.
    groundObject->transform->SetPosition({centre.x, car->Position().y - groundDepth, centre.z});

    UIRewardedController::instance->SetRewardedButtonsActivity(!state);
    StartCoroutine(BottomPanelController::Instance->SetCustomizaitonDependentPanelsActivity(!state));
    // Touches just the bits of masksToHide: 0111 with 0100 to hide gives 0011, and 0111 again on
    // the way back.
    mainCam->cullingMask = state ? mainCam->cullingMask & ~masksToHide : mainCam->cullingMask | masksToHide;
}

}  // namespace tarnline
