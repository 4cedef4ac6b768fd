/*
 * Brings up the cloud services and then lets the A/B module go on, with remote values or without.
 * `Initialize` starts `Init`, which waits for the dependency check; if that passes, a second
 * coroutine fetches, activates and ends in `ApplyRemoteConfig`, and if not, `SkipRemoteConfig`
 * runs. Both ends only raise an event of `QuarrowABModule`, so the module must be listening by
 * then. Tokens, push messages and attribution events lie outside this path.
 */
#include "game/services/config/FirebaseController.h"

#include "engine/platform/Device.h"
#include "game/core/text/NumberText.h"
#include "game/services/analytics/QuarrowAnalytics.h"
#include "game/services/config/QuarrowABModule.h"
#include "game/services/developer/DebugConsole.h"
#include "game/services/outside/Attribution.h"
#include "game/services/outside/Push.h"
#include "game/services/outside/RemoteConfig.h"

namespace tarnline {
namespace {

// Only words the log line. A task that was neither canceled nor faulted reads as completed even
// when `status` tells of a failure; `FetchDataAsync` decides by `status`.
const char* Outcome(FetchResult::Task task) {
    if (task == FetchResult::Task::Canceled) return "Fetch canceled.";
    return task == FetchResult::Task::Faulted ? "Fetch encountered an error." : "Fetch completed successfully!";
}

// Expects a result that is not a success. It logs whether or not `debug` is set, unlike `Trace`,
// and stays silent for a failure with another reason than these two.
void ReportUnfinished(const FetchResult& result) {
    if (result.status == FetchResult::Status::Pending) {
        Log::Error("[Firebase Error] - Latest Fetch call still pending.");
    } else if (result.failureReason == FetchResult::Reason::Throttled) {
        Log::Error("[Firebase Error] - Fetch throttled until " + result.throttledUntil.ToString());
    } else if (result.failureReason == FetchResult::Reason::Error) {
        Log::Error("[Firebase Error] - Fetch failed for unknown reason");
    }
}

// The same keys go out each time. A missing cost becomes an empty text, which keeps it apart from
// a cost of 0.
EventParameters AttributionParameters(const AttributionData& attribution) {
    return {{"AdID", attribution.adId},
            {"Campaign", attribution.campaign},
            {"Creative", attribution.creative},
            {"Network", attribution.network},
            {"AdGroup", attribution.adGroup},
            {"FBInstallReferrer", attribution.installReferrer},
            {"TrackerName", attribution.trackerName},
            {"CostAmount", attribution.costAmount ? GeneralText(*attribution.costAmount) : ""},
            {"DeviceID", Device::Info().uniqueId}};
}

}  // namespace

CONTENT_TYPE(FirebaseController);

void FirebaseController::Awake() {
    // A second controller removes its whole object, and `Instance` stays with the first.
    if (Instance) return Destroy(gameObject);
    Instance = this;
}

void FirebaseController::Initialize() {
    StartCoroutine(Init());
    DebugConsole::Instance().AddOption("Get Firebase Auth Token", this, &FirebaseController::GetFirebaseToken);
}

Routine FirebaseController::Init() {
    const Pending<DependencyStatus> check = RemoteConfig::Get().CheckDependencies();
    co_await check.Arrival();
    if (check.Result() != DependencyStatus::Available) {
        Trace(fmt::format("Could not resolve all Firebase dependencies: {}", EnumName(check.Result())));
        // Without this the A/B module would never become ready. `isFirebaseInitialized` stays
        // false on this way out.
        co_return SkipRemoteConfig();
    }
    Trace("[Firebase Log] - firebase initialized");
    FetchData();
    // Set without waiting for the fetch to end, so it says nothing about the remote values.
    isFirebaseInitialized = true;
}

Routine FirebaseController::FetchDataAsync() {
    Trace("[Firebase Log] - Fetching data...");
    const Pending<FetchResult> fetch = RemoteConfig::Get().Fetch(TimeSpan());
    co_await fetch.Arrival();

    const FetchResult& result = fetch.Result();
    Trace(fmt::format("[Firebase Log] {}", Outcome(result.task)));
    if (result.status == FetchResult::Status::Success) {
        // Fetched values can be read only once they are activated, so this has to finish before
        // `ApplyRemoteConfig`.
        co_await RemoteConfig::Get().Activate().Arrival();
        Trace(fmt::format("[Firebase Log] - Remote data loaded and ready (last fetch time {}).",
                          result.fetchTime.ToString()));
    } else {
        ReportUnfinished(result);
    }
    // Reached after a failed fetch too: the module then reads whatever values the remote
    // configuration holds, and still becomes ready.
    ApplyRemoteConfig();
}

void FirebaseController::ApplyRemoteConfig() {
    QuarrowABModule::FirebaseRemoteConfigFetched();
}

void FirebaseController::SkipRemoteConfig() {
    QuarrowABModule::SkipRemoteConfigEvent();
}

Routine FirebaseController::AwaitInstallationToken() {
    const auto token = Push::Get().GetInstallationToken(true);
    co_await token.Arrival();
    // The log ends up in bug reports, so it learns of a token but never sees one.
    if (token.Result()) Log::Info("Installations token received");
}

void FirebaseController::FirebaseMessagingSubscriber() {
    // Makes a second call do nothing, so the handlers are not added twice.
    if (std::exchange(subscribed, true)) return;
    Push& push = Push::Get();
    push.OnTokenReceived.Add(this, [] { Log::Info("Received a registration token"); });
    push.OnMessageReceived.Add(this,
                               [](const std::string& sender) { Log::Info("Received a new message from: " + sender); });
    // Comes after both handlers are in place, so that nothing the subscription brings is missed.
    push.Subscribe();
}

// With no attribution the event still goes out, with the single parameter "Attribution" set to
// "null".
void FirebaseController::SendAdjustAttributeEvent(const std::optional<AttributionData>& attribution) {
    QuarrowAnalytics::CreateCustomEvent("adjust_attribution", attribution ? AttributionParameters(*attribution)
                                                                          : EventParameters{{"Attribution", "null"}});
}

void FirebaseController::Trace(const std::string& line) const {
    // Goes out at error level although most lines only report progress; `debug` alone decides
    // whether they appear.
    if (debug) Log::Error("[Firebase] " + line);
}

}  // namespace tarnline
