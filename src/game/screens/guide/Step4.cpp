#include "game/screens/guide/Step4.h"

#include "game/rewards/offers/OfferControllerAB.h"
#include "game/screens/guide/TutorialButtonDefinerBase.h"
#include "game/services/config/GeneralSettings.h"

namespace tarnline {

CONTENT_TYPE(Step4);

void Step4::Describe(Fields& fields) {
    JTutorialStepBase::Describe(fields);
    fields("buttonDefinerA", buttonDefinerA);
}

void Step4::StartStep() {
    // In this group the button shown is the other copy; the hidden one could never end the step.
    if (GeneralSettings::Instance()->RwSliderAB()) buttonDefiner = buttonDefinerA;
    buttonDefiner->OnActivate();
    OfferControllerAB::TriggerFirstOffer();
}

void Step4::EndStep() {
    buttonDefiner->OnDeactivate();
}

}  // namespace tarnline
