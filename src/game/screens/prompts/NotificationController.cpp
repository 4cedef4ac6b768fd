/*
 * Subscribes to push messages at the start, if the cloud service is ready, and builds the local
 * reminder. Sending runs in order: the channel is registered, the reminder goes out on it, and the
 * status of the returned id decides what follows.
 */
#include "game/screens/prompts/NotificationController.h"

#include "engine/platform/Clock.h"
#include "game/core/events/EventManager.h"
#include "game/services/config/FirebaseController.h"
#include "game/services/outside/Reminders.h"

namespace tarnline {

CONTENT_TYPE(NotificationController);

void NotificationController::Awake() {
    if (!Instance) Instance = this;
}

void NotificationController::OnEnable() {
    Listen(EventManager::OnEarningNotificationSent, [] {});
}

void NotificationController::Start() {
    // Looked at once, so the service has to be initialized before this component starts.
    const auto cloud = FirebaseController::Instance;
    if (cloud && cloud->isFirebaseInitialized) cloud->FirebaseMessagingSubscriber();
}

void NotificationController::SendNotificationAndroid() {
    const ReminderChannel channel{.id = "channel_id1",
                                  .name = "Default Channel",
                                  .importance = ReminderImportance::High,
                                  .description = " For Generic Notifications"};
    // The hours are added to the bare date, which gives 20:15 local time on the day of the call,
    // repeated every day after.
    const Reminder reminder{.title = "Tarnline",
                            .text = "Your tires are cold and ready!",
                            .smallIcon = "icon",
                            .largeIcon = "logo",
                            .fireTime = Clock::LocalNow().Date().AddHours(20).AddMinutes(15),
                            .repeatInterval = TimeSpan::FromDays(1)};

    Reminders& reminders = Reminders::Get();
    // The reminder refers to its channel by id, so the channel has to exist first.
    reminders.RegisterChannel(channel);
    const int id = reminders.Send(reminder, channel.id);
    switch (reminders.Status(id)) {
        case ReminderStatus::Unknown: reminders.Send(reminder, channel.id); break;
        case ReminderStatus::Scheduled: reminders.UpdateScheduled(id, reminder, channel.id); break;
        case ReminderStatus::Delivered: reminders.Cancel(id); break;
        case ReminderStatus::Unavailable: break;
    }
}

}  // namespace tarnline
