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
    /// The daily reminder is set when the game goes to the background; an earning changes nothing in it.
    void OnEnable() override;
    void Start() override;
};

}  // namespace tarnline
