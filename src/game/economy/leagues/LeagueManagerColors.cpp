// How the league manager hands a car the colours that it last wore.

#include "game/core/util/Logger.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/garage/customization/CustomizationManager.h"
#include "game/garage/customization/car/ColorControllers.h"
#include "game/garage/customization/car/PaintController.h"
#include "game/garage/customization/car/WindowController.h"
#include "game/garage/customization/catalogues/Catalogues.h"

namespace tarnline {
namespace {

// Logs what is missing and hands the answer back, so that callers can chain checks with ||. The
// chain stops at the first missing object, and only that one is logged.
template <class T>
bool IsPresent(Handle<T> needed, const char* name) {
    if (!needed) Logger::Error(fmt::format("{} is Null", name));
    return static_cast<bool>(needed);
}

/// The item colours its material even when the controller is not to have it: so a car whose paint tab is still closed
/// wears its league's default.
template <class Controller, class Class>
void ReadyUp(GameObject& car, CustomizationObjectBase<items::Colors>& catalogue, bool initialize,
             void (Class::*handOver)(Handle<Material>)) {
    // The lookup goes by the stored id, not by currentLeague, and the two differ while a locked
    // league is glimpsed.
    const auto item = catalogue.GetLatestItem(LeagueManager::CurrentLeagueID());
    const Handle<Material> material = item ? item->GetMaterial() : nullptr;
    const auto controller = car.GetComponentInChildren<Controller>();
    // A catalogue without an item, or a car without this controller, is passed over without an
    // error.
    if (initialize && material && controller) (*controller.*handOver)(material);
}

}  // namespace

void LeagueManager::ReadyUpColors() {
    // The rewarded formula car, the car of a locked league and the Event_Motor car get no colours
    // from here. f1Active therefore has to be set before the swapped car is dressed.
    if (f1Active || !currentLeague->IsLeagueAvailable() || currentLeague->League == Leagues::Event_Motor) return;
    const CustomizationManager& manager = *CustomizationManager::Instance;
    // An open tab lets the controller have the material. Each tab is asked on its own, so a car
    // can get its paint while its windows are still held back.
    ReadyUpBodyPaint(manager.IsTabAvailable(CustomizationType::PAINT));
    ReadyUpWindowPaint(manager.IsTabAvailable(CustomizationType::WINDOW));
    ReadyUpWheelColors(manager.IsTabAvailable(CustomizationType::WHEELCOLOR));
}

void LeagueManager::ReadyUpBodyPaint(bool initialize) {
    if (!IsPresent(currentCar, "Current Car") || !IsPresent(ColorsSO::Instance(), "ColorsSO")) return;
    // TexturesSO is not passed on below, but without it the body paint is not readied at all.
    if (!IsPresent(TexturesSO::Instance(), "TextureSO")) return;
    ReadyUp<PaintController>(*currentCar, *ColorsSO::Instance(), initialize, &PaintController::InitializeMaterials);
}

void LeagueManager::ReadyUpWindowPaint(bool initialize) {
    if (!IsPresent(currentCar, "Current Car") || !IsPresent(Windows::Instance(), "Windows")) return;
    ReadyUp<WindowController>(*currentCar, *Windows::Instance(), initialize, &WindowController::InitializeMaterial);
}

void LeagueManager::ReadyUpWheelColors(bool initialize) {
    if (!IsPresent(currentCar, "Current Car") || !IsPresent(WheelColor::Instance(), "WheelColor")) return;
    // The function belongs to ColorController, a base of WheelColorController, which is why
    // ReadyUp takes Class apart from Controller.
    ReadyUp<WheelColorController>(*currentCar, *WheelColor::Instance(), initialize,
                                  &ColorController::InitializeMaterial);
}

}  // namespace tarnline
