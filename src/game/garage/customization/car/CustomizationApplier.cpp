/*
 * Finds the customization controllers on a car and, one frame after the car is enabled, has them
 * show the equipped items. The controllers are looked up at once, so a preview can use them before
 * that frame has passed. A missing controller stays empty and is skipped.
 */
#include "game/garage/customization/car/CustomizationApplier.h"

#include "game/garage/customization/CustomizationManager.h"
#include "game/garage/customization/car/ColorControllers.h"
#include "game/garage/customization/car/CustomizationDefault.h"
#include "game/garage/customization/car/NeonController.h"
#include "game/garage/customization/car/PaintController.h"
#include "game/garage/customization/car/SpoilerController.h"
#include "game/garage/customization/car/WheelController.h"
#include "game/garage/customization/car/WindowController.h"
#include "game/garage/customization/catalogues/Catalogue.h"

namespace tarnline {

using enum CustomizationType;

CONTENT_TYPE(CustomizationApplier);
CONTENT_TYPE(CustomizationDefault);

void CustomizationDefault::Describe(Fields& fields) {
    fields("DefaultID", DefaultID);
    // The same id must fit every catalogue, so the shortest list sets the limit: if that holds 3
    // defaults, 0 to 2 pass.
    fields.Check(DefaultID >= 0 && DefaultID < Catalogue::FewestDefaults(),
                 "DefaultID is a place in the list of defaults, which every catalogue must have");
}

void CustomizationApplier::OnEnable() {
    SetControllers();
    StartCoroutine(InitializeRoutine());
}

void CustomizationApplier::SetControllers() {
    // The namespace is needed here, since inside the class the plain name means the member and not
    // the type.
    PaintController = GetComponentInChildren<tarnline::PaintController>();
    WheelController = GetComponentInChildren<tarnline::WheelController>();
    SpoilerController = GetComponentInChildren<tarnline::SpoilerController>();
    NeonController = GetComponentInChildren<tarnline::NeonController>();
    WindowController = GetComponentInChildren<tarnline::WindowController>();
    CaliperController = GetComponentInChildren<tarnline::CaliperController>();
    RimController = GetComponentInChildren<tarnline::WheelColorController>();
}

// The league's tunings, which open the tabs, are loaded just after the car is made.
Routine CustomizationApplier::InitializeRoutine() {
    co_await NextFrame();
    InitializeControllers();
}

void CustomizationApplier::InitializeControllers() {
    const auto initialize = [](auto controller, CustomizationType tab) {
        // While its tab is closed a controller is not initialized, and the part keeps the look the
        // car was made with.
        if (controller && CustomizationManager::Instance->IsTabAvailable(tab)) controller->Initialize();
    };
    initialize(PaintController, PAINT);
    initialize(WheelController, WHEEL);
    // Initialized without asking for its tab, unlike the others.
    if (SpoilerController) SpoilerController->Initialize();
    initialize(NeonController, NEON);
    // These two follow another kind's tab, which content opens no later than their own.
    initialize(WindowController, PAINT);
    initialize(CaliperController, WINDOW);
    initialize(RimController, WHEELCOLOR);
    if (SpoilerController && SpoilerController->SpoilerParent) {
        // Moved last, so that `Initialize` still runs with the spoiler's controller in its first
        // place under the car.
        SpoilerController->transform->SetParent(SpoilerController->SpoilerParent);
    }
}

}  // namespace tarnline
