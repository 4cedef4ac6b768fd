#include "game/core/events/UIEventManager.h"

namespace tarnline {

/// Turns the rays behind the shop's offer while that is on show.
class ShineRotater : public Component {
public:
    void Describe(Fields& fields) override {
        fields("rotateVector", rotateVector)("speed", speed)("canRotate", canRotate);
    }

private:
    void OnEnable() override {
        Listen(UIEventManager::OnChangeScreen,
               [this](UIScreenType screen) { canRotate = screen == UIScreenType::SHOPOFFER; });
    }

    void Update() override {
        if (canRotate) transform->Rotate(rotateVector * speed * Time::Delta());
    }

    Vec3 rotateVector;
    /// Degrees a second, for each unit of `rotateVector`.
    float speed = 0;
    bool canRotate = false;
};

CONTENT_TYPE(ShineRotater);

}  // namespace tarnline
