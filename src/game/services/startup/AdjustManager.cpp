/*
 * Starts attribution and reacts to what it reports. InitializeAdjust copies the described
 * settings, puts in the environment in use, starts the service and tells the marker. A stored test
 * flag, which the debug console can flip, overrides the configured environment. OnEnable has to
 * run before InitializeAdjust for the results to be heard: sessions go to Log, and an attribution
 * is sent on only at the first boot.
 */
#include "game/services/startup/AdjustManager.h"

#include "engine/platform/Device.h"
#include "game/core/storage/StoredInt.h"
#include "game/services/config/FirebaseController.h"
#include "game/services/developer/DebugConsole.h"
#include "game/services/startup/AdjustEnvironmentIndicator.h"

namespace tarnline {
namespace {

// Both keys name stored data: under a new name, what a device already holds would not be found.
constexpr StoredInt testMode{"AdjustTestMode"};
constexpr std::string_view firstBootKey = "firstBootKey";

}  // namespace

CONTENT_TYPE(AdjustManager);

void AdjustManager::Describe(Fields& fields) {
    fields("appToken", config.appToken)("environment", config.environment)("logLevel", config.logLevel);
    fields("eventBuffering", config.eventBuffering)("sendInBackground", config.sendInBackground);
    fields("launchDeferredDeeplink", config.launchDeferredDeeplink)("needsCost", config.needsCost);
    fields("coppaCompliant", config.coppaCompliant)("linkMe", config.linkMe);
    fields("defaultTracker", config.defaultTracker)("urlStrategy", config.urlStrategy)("startDelay", config.startDelay);
    fields("secretId", config.secretId)("info1", config.info1)("info2", config.info2);
    fields("info3", config.info3)("info4", config.info4);
    fields("preinstallTracking", config.preinstallTracking)("preinstallFilePath", config.preinstallFilePath);
    fields("playStoreKidsApp", config.playStoreKidsApp)("adServicesInfoReading", config.adServicesInfoReading);
    fields("idfaInfoReading", config.idfaInfoReading)("skAdNetworkHandling", config.skAdNetworkHandling);
}

void AdjustManager::Awake() {
    // The first to wake stays the instance; a later one does not replace it.
    if (!Instance) Instance = this;
}

void AdjustManager::OnEnable() {
    Listen(Attribution::Get().OnAttributionChanged, &AdjustManager::AttributionChanged);
    Listen(Attribution::Get().OnSession, [this](bool succeeded, const std::string& message) {
        Log = {"Adjust ", message, succeeded};
    });
}

void AdjustManager::Start() {
    DebugConsole& console = DebugConsole::Instance();
    console.AddOption(IsAdjustTestMode() ? "Adjust Sandbox" : "Adjust Production", this, &AdjustManager::TestMode);
    console.AddOption("Reinit Adjust", this, &AdjustManager::ReinitAdjust);
}

void AdjustManager::InitializeAdjust() {
    // Works on a copy so that config keeps its own environment, which Environment returns when
    // test mode is off.
    AttributionConfig effective = config;
    effective.environment = Environment();
    // Test mode rules suppression out, even when the configured level is Suppress.
    effective.allowLogSuppression = !IsAdjustTestMode() && config.logLevel == AdjustLogLevel::Suppress;
    Attribution::Get().Start(effective);
    // The environment in use, not the one set: in test mode the marker must say sandbox from the start.
    AdjustEnvironmentIndicator::ChangeAdjustEnvironment(effective.environment);
}

bool AdjustManager::IsAdjustTestMode() {
    return testMode.Get() == 1;
}

AdjustEnvironment AdjustManager::Environment() const {
    return IsAdjustTestMode() ? AdjustEnvironment::Sandbox : config.environment;
}

void AdjustManager::TestMode() {
    testMode.Set(!IsAdjustTestMode());
    // The flag is read again after the change, so the quit follows only when test mode has just
    // been turned on.
    if (IsAdjustTestMode()) Device::Quit();
}

// The first call stores the app version and returns true; later calls, even in the same run, find
// the key and return false. The build number stays the one first stored: still 1.4 after an update
// to 1.5. Asking therefore uses up the first boot.
bool AdjustManager::IsFirstBoot(std::string& firstBuildNumber) {
    const bool first = !Prefs::HasKey(firstBootKey);
    if (first) Prefs::SetString(firstBootKey, Device::AppVersion());
    firstBuildNumber = Prefs::GetString(firstBootKey);
    return first;
}

bool AdjustManager::IsFirstBoot() {
    std::string firstBuildNumber;
    return IsFirstBoot(firstBuildNumber);
}

void AdjustManager::AttributionChanged(const std::optional<AttributionData>& attribution) {
    // Only the first attribution gets past this, and only if nothing has called IsFirstBoot before
    // it.
    if (!IsFirstBoot()) return;
    engine::Log::Error("First Boot");
    FirebaseController::SendAdjustAttributeEvent(attribution);
}

}  // namespace tarnline
