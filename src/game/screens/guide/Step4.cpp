#include "game/screens/guide/Step4.h"

#include "game/rewards/offers/OfferControllerAB.h"
#include "game/screens/guide/TutorialButtonDefinerBase.h"

namespace tarnline {

CONTENT_TYPE(Step4);

void Step4::StartStep() {
    buttonDefiner->OnActivate();
    OfferControllerAB::TriggerFirstOffer();
}

void Step4::EndStep() {
    buttonDefiner->OnDeactivate();
}

}  // namespace tarnline
