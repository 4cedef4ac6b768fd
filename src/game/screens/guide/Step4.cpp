#include "game/screens/guide/Step4.h"

#include "game/rewards/offers/OfferControllerAB.h"
#include "game/screens/guide/JessicaTutorialManager.h"
#include "game/screens/guide/TutorialButtonDefinerBase.h"
#include "game/screens/prompts/RateUsPanel.h"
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
    // The step gives the free first bonus. A player who has had it already (from the dyno's own gifts, or in a group
    // without the guide) would find only gifts that cost an advert, and the garage locked until one was taken.
    if (!RateUsPanel::IsFirstTime()) return Invoke(&Step4::Pass, Time::Delta());
    OfferControllerAB::TriggerFirstOffer();
}

void Step4::Pass() {
    // A claim in the same moment has moved the guide on already.
    if (IsActiveAndEnabled()) JessicaTutorialManager::OnTriggerNextStep();
}

void Step4::EndStep() {
    buttonDefiner->OnDeactivate();
}

}  // namespace tarnline
