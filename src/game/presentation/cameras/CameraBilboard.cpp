#include "engine/render/Camera.h"
#include "game/core/events/EventManager.h"

namespace tarnline {

/// Keeps its object turned towards the main camera.
class CameraBilboard : public Component {
public:
    void Describe(Fields& fields) override { fields("_offset", _offset); }

private:
    /// Added each time that the mode is announced.
    static constexpr float idleTilt = 45;

    void OnEnable() override {
        Listen(EventManager::OnGameModeChanged, [this](GameMode mode) {
            if (mode == GameMode::IDLE) _offset.x += idleTilt;
        });
    }

    void Update() override {
        const auto camera = Camera::Main();
        if (!camera) return;
        transform->LookAt(camera->transform->Position());
        transform->SetEulerAngles(transform->EulerAngles() + _offset);
    }

    /// In degrees.
    Vec3 _offset;
};

CONTENT_TYPE(CameraBilboard);

}  // namespace tarnline
