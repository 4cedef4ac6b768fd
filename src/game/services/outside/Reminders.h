#pragma once

#include <string>

#include "engine/platform/DateTime.h"

namespace tarnline {

enum class ReminderImportance { Low = 2, Default, High };
enum class ReminderStatus { Unavailable, Unknown, Scheduled, Delivered };

struct ReminderChannel {
    std::string id;
    std::string name;
    ReminderImportance importance = ReminderImportance::Default;
    std::string description;
};

struct Reminder {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    /// Local time.
    engine::DateTime fireTime;
    /// Zero for a reminder that comes once.
    engine::TimeSpan repeatInterval;
};

/// Notifications that the device shows by itself, while the game is closed.
class Reminders {
public:
    static Reminders& Get();
    virtual ~Reminders() = default;

    virtual void RegisterChannel(const ReminderChannel& channel) = 0;
    /// Returns the reminder's id.
    virtual int Send(const Reminder& reminder, const std::string& channelId) = 0;
    virtual ReminderStatus Status(int id) = 0;
    virtual void UpdateScheduled(int id, const Reminder& reminder, const std::string& channelId) = 0;
    virtual void Cancel(int id) = 0;
};

}  // namespace tarnline
