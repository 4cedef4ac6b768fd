/*
 * Turns remote values into a group for each test. `OnEnable` hooks up the events that
 * `FirebaseController` raises: after a fetch come the version check, the experiment and then the
 * other tests, while a skip leaves the groups as they are. Both ways end by setting `ready`.
 * `CheckABConfig` stores the experiment's index in `ab_id`, through which `CheckRemoteConfig`
 * finds the test to leave out. Activation events are separate, and keep their state in `Prefs`.
 */
#include "game/services/config/QuarrowABModule.h"

#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Overlay.h"
#include "game/core/util/Logger.h"
#include "game/services/analytics/AnalyticsDataContainer.h"
#include "game/services/analytics/QuarrowAnalytics.h"
#include "game/services/config/RemoteValues.h"
#include "game/services/outside/RemoteConfig.h"

namespace tarnline {
namespace {

// In pixels.
constexpr float overlayBox = 250;
constexpr float overlayType = 40;
constexpr float overlayLine = overlayType + 10;

std::string Remote(std::string_view key) {
    return RemoteConfig::Get().Value(key);
}

/// One with no name goes by its number.
std::string NameOf(ABActivators activator) {
    const std::string_view name = EnumName(activator);
    return name.empty() ? std::to_string(static_cast<int>(activator)) : std::string(name);
}

// The stored flag hangs on the activator's name, so a renamed activator loses it. An unnamed
// activator 3 is kept under "3_activator".
std::string KeyOf(ABActivators activator) {
    return NameOf(activator) + "_activator";
}

}  // namespace

bool ABActivateEvent::IsActivated() const {
    return Prefs::GetInt(KeyOf(activator)) == 1;
}

void ABActivateEvent::Activate() const {
    Prefs::SetInt(KeyOf(activator), 1);
}

CONTENT_TYPE(QuarrowABModule);

void QuarrowABModule::Describe(Fields& fields) {
    fields("abKeyValues", abKeyValues)("minVersion", minVersion)("loggerEnabled", loggerEnabled);
    fields("abActivateEvents", abActivateEvents)("debugModeAB", debugModeAB)("onGUI", onGUI);
}

void QuarrowABModule::Awake() {
    if (!Instance) Instance = this;
}

void QuarrowABModule::OnEnable() {
    Listen(OnFirebaseRemoteConfigReady, &QuarrowABModule::FetchRemoteConfig);
    Listen(OnSkipRemoteConfig, &QuarrowABModule::SkipRemoteConfig);
    Listen(OnTriggerABEvent, &QuarrowABModule::TriggerActivateEvent);
}

ABGroups QuarrowABModule::GetValue(std::string_view key) const {
    const auto test = std::ranges::find(abKeyValues, key, &ABKeyValue::key);
    return test == abKeyValues.end() ? ABGroups::DailyRew_Def : test->value;
}

void QuarrowABModule::FetchRemoteConfig() {
    Trace("Remote Configs Update Call");
    Trace("Remote Configs Updated");
    CheckMinVersion();
    // Must run before `CheckRemoteConfig`, which relies on the `ab_id` set here.
    CheckABConfig();
    CheckRemoteConfig();
    // Comes last, so that whoever waits for it sees no half-applied groups.
    ready = true;
}

void QuarrowABModule::SkipRemoteConfig() {
    Trace("Remote Configs Skipped");
    ready = true;
}

void QuarrowABModule::CheckMinVersion() {
    Trace("minVersion version check");
    // Raised with false as well, when no update is needed or when either version cannot be read.
    OnAppUpdateRequired(IsVersionBelow(Device::AppVersion(), Remote(minVersion.key)));
}

// Points into `abKeyValues`, so the result holds only while that list does not change size. If two
// tests share an index, the first is taken.
ABKeyValue* QuarrowABModule::FindExperiment() {
    const auto test = std::ranges::find(abKeyValues, ab_id, &ABKeyValue::ab_index);
    return ab_id == noExperiment || test == abKeyValues.end() ? nullptr : &*test;
}

void QuarrowABModule::CheckABConfig() {
    Trace("AB config check started");
    ab_id = ParseExperimentIndex(Remote("ab_index"));
    ABKeyValue* experiment = FindExperiment();
    if (!experiment) return Trace(fmt::format("a/b config is not found! ab id: {}", ab_id));

    const std::optional<ABGroups> group = ParseGroup(Remote(experiment->key));
    // The experiment then keeps the group it had, and neither `CurrentGroup` nor the analytics
    // dimension is set. `CheckRemoteConfig` passes over it all the same.
    if (!group) return;
    experiment->value = *group;
    // A copy, so it has to follow the new value.
    CurrentGroup = *experiment;
    SetGADimension(fmt::format("GA_{}", EnumName(*group)));
    Trace(fmt::format("ab key values: {} {}ab_id: {}", experiment->key, EnumName(*group), ab_id));
}

void QuarrowABModule::CheckRemoteConfig() {
    Trace("[QuarrowAB] - CheckRemoteConfig started");
    const ABKeyValue* experiment = FindExperiment();
    for (ABKeyValue& test : abKeyValues) {
        // `CheckABConfig` has dealt with this one. Comparing addresses leaves out exactly that
        // entry, even if another has the same index.
        if (&test == experiment) continue;
        // An unreadable value leaves the test in the group it has.
        test.value = ParseGroup(Remote(test.key)).value_or(test.value);
        Trace(fmt::format("RemoteValues: {} {}", test.key, EnumName(test.value)));
    }
    Trace("[QuarrowAB] - check end - ");
}

void QuarrowABModule::SetGADimension(std::string dimension) {
    DesignAnalytics::Get().SetCustomDimension01(dimension);
    // Follows the call that still reads `dimension`, whose content is gone after the move; the
    // lines below use the member.
    GADimension = std::move(dimension);
    QuarrowAnalytics::CreateCustomEvent("ABGroup", GADimension);
    AnalyticsDataContainer::ValueChanged(DataTypes::ABGroup, GADimension);
    Trace("Set Dimension to GA: " + GADimension);
}

void QuarrowABModule::CheckLogStatus() {
    const std::string status = Remote(loggerEnabled.key);
    // An empty value leaves the log on; any other text than exactly "enabled" turns it off.
    Logger::logEnabled = status.empty() || status == "enabled";
    Trace("log status: " + status);
}

void QuarrowABModule::TriggerActivateEvent(ABActivators target) {
    const auto event = std::ranges::find(abActivateEvents, target, &ABActivateEvent::activator);
    // An activator that is not listed sends no event and stores nothing.
    if (event == abActivateEvents.end()) return;
    currentActivateEvent = *event;
    QuarrowAnalytics::CreateCustomEvent(NameOf(target));
    event->Activate();
}

void QuarrowABModule::Update() {
    if (!onGUI) return;
    // Centres the first line's box: on a screen of 1080 by 1920 its corner is at (415, 835), and
    // the next line's at (415, 785).
    Vec2 corner = (Vec2(Screen::Size()) - overlayBox) / 2.0f;
    const auto write = [&](const std::string& line) {
        engine::Overlay::Label({corner, corner + overlayBox}, line, overlayType, Color::black);
        corner.y -= overlayLine;
    };
    write(fmt::format("AB Index: {}", ab_id));
    for (const ABKeyValue& test : abKeyValues) write(fmt::format("{} {}", test.key, EnumName(test.value)));
}

void QuarrowABModule::Trace(const std::string& line) const {
    if (debugModeAB) Log::Error("[Remote Config] " + line);
}

}  // namespace tarnline
