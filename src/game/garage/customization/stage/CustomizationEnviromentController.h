#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// The stage that the car stands on while it is dressed.
class CustomizationEnviromentController : public Component {
public:
    static inline Handle<CustomizationEnviromentController> Instance;

    void Describe(Fields& fields) override { fields("groundObject", groundObject)("masksToHide", masksToHide); }

    /// Puts the stage under the car, and hides the garage and the buttons that do not belong there; or the reverse.
    void SetEnviromentActivity(bool state);

private:
    void Awake() override { Instance = this; }
    void Start() override;

    Handle<GameObject> groundObject;
    LayerMask masksToHide = LayerMask::None();
    Handle<Camera> mainCam;
};

}  // namespace tarnline
