/*
 * Plays the part of an attribution service by journalling each call and answering from the device
 * alone. Start reports a session in the next frame and, if it worked, an organic attribution; the
 * event and revenue calls only leave a line. Attribution::Get hands this class out when no other
 * implementation has been provided.
 */
#include "engine/platform/Device.h"
#include "game/services/outside/Attribution.h"
#include "game/services/outside/local/LocalService.h"

namespace tarnline {
namespace {

using namespace local;

/// No campaign has brought anybody here, so every install is organic.
class LocalAttribution final : public Attribution {
    void Start(const AttributionConfig& config) override {
        const bool started = Note("Start", {{"environment", NameOf(config.environment)}});
        // The result is fixed at the call, so an outage that ends before the next frame still
        // gives a failed session. OnSession comes first, for either result; OnAttributionChanged
        // follows only a success.
        Later([this, started] {
            OnSession(started, started ? "Session kept on this device" : "Session failed");
            if (started) OnAttributionChanged(AttributionData{.network = "Organic", .trackerName = "Organic"});
        });
    }

    // The game names its one session parameter after a key, so that stays out of the journal like the tokens.
    void AddSessionCallbackParameter(std::string_view, std::string_view) override {
        Note("AddSessionCallbackParameter");
    }
    void TrackEvent(std::string_view) override { Note("TrackEvent"); }

    void TrackAdRevenue(const AdRevenueRecord& record) override {
        Note("TrackAdRevenue", {{"source", record.source},
                                {"revenue", record.revenue},
                                {"currency", record.currency},
                                {"network", record.network},
                                {"unit", record.unit},
                                {"placement", record.placement}});
    }

    Pending<std::string> GetAdvertisingId() override {
        // The device's unique id serves as the advertising id. During an outage the caller gets a
        // Pending that this class never finishes.
        return Note("GetAdvertisingId") ? AnswerLater(Device::Info().uniqueId) : Pending<std::string>();
    }

    static bool Note(std::string_view call, engine::JsonObject details = {}) {
        return Record(Outage::Attribution, "attribution", call, std::move(details));
    }
};

}  // namespace

Attribution& Attribution::Get() {
    return ProvidedOr<Attribution, LocalAttribution>();
}

}  // namespace tarnline
