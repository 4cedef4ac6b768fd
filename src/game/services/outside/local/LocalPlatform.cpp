// The services that have nothing to do on a desktop but to note each call in the journal.

#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "game/services/outside/Billboards.h"
#include "game/services/outside/Push.h"
#include "game/services/outside/Reminders.h"
#include "game/services/outside/Social.h"
#include "game/services/outside/StoreReview.h"
#include "game/services/outside/local/LocalService.h"

namespace tarnline {
namespace {

using namespace local;

// OnInitializeFinished comes whether or not the call worked, so a listener has to ask
// IsInitialized. The flag is set just before the event.
class LocalSocial final : public Social {
    void Initialize() override {
        Later([this, worked = Record(Outage::Social, "social", "Initialize")] {
            initialized = worked;
            OnInitializeFinished();
        });
    }
    bool IsInitialized() const override { return initialized; }
    void ActivateApp() override { Record(Outage::Social, "social", "ActivateApp"); }

    bool initialized = false;
};

/// Its tokens open nothing, and no message ever comes.
class LocalPush final : public Push {
    void Subscribe() override {
        // During an outage no token follows, and no event tells of the failure.
        if (Record(Outage::Push, "push", "Subscribe")) Later([this] { OnTokenReceived(Token()); });
    }

    // Unlike Subscribe, this answers during an outage too, with nullopt. The bool is ignored: the
    // token is built from the device id, so asking again gives the same one.
    Pending<std::optional<std::string>> GetInstallationToken(bool) override {
        const bool worked = Record(Outage::Push, "push", "GetInstallationToken");
        return AnswerLater(worked ? std::optional(Token()) : std::nullopt);
    }

    static std::string Token() { return "local-token-" + Device::Info().uniqueId; }
};

class LocalStoreReview final : public StoreReview {
    Pending<std::optional<ReviewInfo>> RequestReviewFlow() override {
        const bool worked = Record(Outage::Review, "review", "RequestReviewFlow");
        // The number goes up only for a request that worked: success, outage, success gives 1,
        // nothing, 2.
        return AnswerLater(worked ? std::optional(ReviewInfo{++requests}) : std::nullopt);
    }

    // The ReviewInfo is not looked at, so a launch needs no earlier request here.
    Pending<bool> LaunchReviewFlow(ReviewInfo) override {
        return AnswerLater(Record(Outage::Review, "review", "LaunchReviewFlow"));
    }

    int requests = 0;
};

// Keeps just the fire time of each reminder and works out the status from the clock when asked.
// Both fields live in memory, so a new run starts with no reminders and with ids from 1.
class LocalReminders final : public Reminders {
    void RegisterChannel(const ReminderChannel& channel) override {
        Note("RegisterChannel", {{"id", channel.id},
                                 {"name", channel.name},
                                 {"importance", NameOf(channel.importance)},
                                 {"description", channel.description}});
    }

    int Send(const Reminder& reminder, const std::string& channelId) override {
        // The id is used up even when the call fails: if the second Send meets an outage it
        // returns 2, but Status(2) is Unknown once the outage is over.
        Schedule("Send", ++lastId, reminder, channelId);
        return lastId;
    }

    ReminderStatus Status(int id) override {
        if (Outages::Has(Outage::Reminders)) return ReminderStatus::Unavailable;
        const auto found = fireTimes.find(id);
        if (found == fireTimes.end()) return ReminderStatus::Unknown;
        // A fire time equal to now counts as Delivered. The repeat interval plays no part, so a
        // repeating reminder stays Delivered after its first time. Fire times must be local, like
        // the clock they are compared with.
        return Clock::LocalNow() < found->second ? ReminderStatus::Scheduled : ReminderStatus::Delivered;
    }

    void UpdateScheduled(int id, const Reminder& reminder, const std::string& channelId) override {
        Schedule("UpdateScheduled", id, reminder, channelId);
    }

    void Cancel(int id) override {
        // A failed cancel keeps the reminder. After one that worked, Status gives Unknown; erasing
        // an id that is not there does nothing.
        if (Note("Cancel", {{"id", id}})) fireTimes.erase(id);
    }

    void Schedule(std::string_view call, int id, const Reminder& reminder, const std::string& channelId) {
        const bool worked = Note(call, {{"id", id},
                                        {"channel", channelId},
                                        {"title", reminder.title},
                                        {"text", reminder.text},
                                        {"fireTime", reminder.fireTime.ToString()},
                                        {"repeatSeconds", reminder.repeatInterval.TotalSeconds()}});
        // A failed update keeps the old time, and an update of an unknown id adds it.
        if (worked) fireTimes[id] = reminder.fireTime;
    }

    static bool Note(std::string_view call, engine::JsonObject details) {
        return Record(Outage::Reminders, "reminders", call, std::move(details));
    }

    std::map<int, DateTime> fireTimes;
    int lastId = 0;
};

/// It has no pictures to deliver, so the panel keeps the house poster that it came with.
class LocalBillboards final : public Billboards {
    // The string is left unnamed and does not reach the journal.
    void Initialize(const std::string&, bool restrictUserData) override {
        Record(Outage::Billboard, "billboard", "Initialize", {{"restrictUserData", restrictUserData}});
    }
    void Initialize() override { Record(Outage::Billboard, "billboard", "Initialize"); }
    void SetMainCamera(Handle<Camera> camera) override {
        // A null camera is written as an empty name.
        Record(Outage::Billboard, "billboard", "SetMainCamera", {{"camera", camera ? camera->Name() : ""}});
    }
};

}  // namespace

Social& Social::Get() {
    return ProvidedOr<Social, LocalSocial>();
}

Push& Push::Get() {
    return ProvidedOr<Push, LocalPush>();
}

StoreReview& StoreReview::Get() {
    return ProvidedOr<StoreReview, LocalStoreReview>();
}

Reminders& Reminders::Get() {
    return ProvidedOr<Reminders, LocalReminders>();
}

Billboards& Billboards::Get() {
    return ProvidedOr<Billboards, LocalBillboards>();
}

}  // namespace tarnline
