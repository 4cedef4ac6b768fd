#include "engine/ui/Canvas.h"
#include "game/Prelude.h"
#include "game/core/events/UIEventManager.h"

namespace tarnline {

/// Gives the banner's canvas the units of the game's, so that it fills just the strip that the screens leave free.
class HouseBanner : public Component {
    void Awake() override { scaler = GetComponent<CanvasScaler>(); }

    void Update() override {
        if (!UIEventManager::instance) return;
        const Vec2 resolution = UIEventManager::instance->GetCanvasScaler()->ReferenceResolution();
        if (resolution != scaler->ReferenceResolution()) scaler->SetReferenceResolution(resolution);
    }

    Handle<CanvasScaler> scaler;
};

CONTENT_TYPE(HouseBanner);

}  // namespace tarnline
