#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// Subscribes to push messages, and can set a daily reminder.
class NotificationController : public Component {
public:
    static inline Handle<NotificationController> Instance;

    void SendNotificationAndroid();

    /// The system's own permission dialog is up.
    bool isAuthorizing = false;

private:
    void Awake() override;
    void Start() override;
};

}  // namespace tarnline
