#include "game/race/car/PlayerCarMovement.h"
#include "game/race/stick/Gear.h"
#include "game/screens/dragtutorial/DragNewTutorialBase.h"
#include "game/screens/dragtutorial/DragNewTutorialManager.h"

namespace tarnline {

/// At the start line: hold to rev. It is the needle that completes this step, once it has found the launch window.
class NewStep1 : public DragNewTutorialBase {
public:
    void Describe(Fields& fields) override {
        DragNewTutorialBase::Describe(fields);
        fields.Action("Hold", this, &NewStep1::Function);
    }

    void Function() override {
        DragNewTutorialManager& manager = *DragNewTutorialManager::Instance;
        manager.BackgroundHandler(false);
        Deactivate();
        manager.GetPlayerCar()->TutorialRPMAdder();
        manager.InputHandler(false);
    }
};

/// In a shift window: tap to shift.
class NewStep2 : public DragNewTutorialBase {
public:
    void Function() override {
        DragNewTutorialBase::Function();
        DragNewTutorialManager::Instance->GetPlayerCar()->TutorialShiftAdapter();
    }
};

/// The same once more.
class NewStep3 : public NewStep2 {};

/// The only step of the automatic-gear variant.
class AutoStep : public DragNewTutorialBase {
public:
    void Describe(Fields& fields) override {
        DragNewTutorialBase::Describe(fields);
        fields.Action("Hold", this, &AutoStep::Function);
    }

    void Function() override {
        DragNewTutorialManager& manager = *DragNewTutorialManager::Instance;
        manager.BackgroundHandler(false);
        Deactivate();
        manager.InputHandler(false);
        manager.AutoStepCompleted();
    }
};

/// A shift with the gear stick.
class AlternateStep1 : public DragNewTutorialBase {
public:
    void Describe(Fields& fields) override {
        DragNewTutorialBase::Describe(fields);
        fields("fake", fake)("targetGear", targetGear);
        fields.Action("FunctionAdapter", this, &AlternateStep1::Function);
    }

    void Function() override {
        DragNewTutorialBase::Function();
        if (!fake) targetGear->OnClick();
    }

private:
    bool fake = false;
    Handle<Gear> targetGear;
};

CONTENT_TYPE(NewStep1);
CONTENT_TYPE(NewStep2);
CONTENT_TYPE(NewStep3);
CONTENT_TYPE(AutoStep);
CONTENT_TYPE(AlternateStep1);

}  // namespace tarnline
