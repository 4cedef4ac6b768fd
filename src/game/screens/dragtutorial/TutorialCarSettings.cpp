/*
 * Builds the tutorial opponent's gearbox from its gear count, top speed and torque on every call,
 * then returns its controller.
 */
#include "game/screens/dragtutorial/TutorialCarSettings.h"

#include "game/race/opponent/AICarController.h"

namespace tarnline {

CONTENT_TYPE(TutorialCarSettings);

Handle<AICarController> TutorialCarSettings::GetCar() const {
    tutorialCar.carController->InitAIGearBox(tutorialCar.gearCount, tutorialCar.maxSpeed, tutorialCar.engineTorque);
    return tutorialCar.carController;
}

}  // namespace tarnline
