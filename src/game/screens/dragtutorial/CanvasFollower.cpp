#include "engine/ui/Canvas.h"
#include "game/screens/framework/UIManager.h"

namespace tarnline {

/// Gives a scene's own canvas the units of the persistent interface, so that what it points at lines up.
class CanvasFollower : public Component {
    void Awake() override {
        own = GetComponent<CanvasScaler>();
        leader = UIManager::instance->GetComponent<CanvasScaler>();
    }

    void Update() override {
        const Vec2 resolution = leader->ReferenceResolution();
        if (resolution != own->ReferenceResolution()) own->SetReferenceResolution(resolution);
    }

    Handle<CanvasScaler> own;
    Handle<CanvasScaler> leader;
};

CONTENT_TYPE(CanvasFollower);

}  // namespace tarnline
