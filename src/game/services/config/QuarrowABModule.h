#pragma once

#include "game/Prelude.h"
#include "game/services/config/ABGroups.h"

namespace tarnline {

/// One A/B test.
struct ABKeyValue {
    void Describe(Fields& fields) { fields("key", key)("value", value)("ab_index", ab_index); }

    /// Its key in the remote configuration.
    std::string key;
    ABGroups value = ABGroups::DailyRew_Def;
    /// The remote "ab_index" that makes it this install's experiment.
    int ab_index = 0;
};

/// Names a key of the remote configuration.
struct RemoteKeyValue {
    void Describe(Fields& fields) { fields("key", key); }

    std::string key;
};

/// Moments at which an experiment starts to count for a player. No running test has one.
enum class ABActivators {};

struct ABActivateEvent {
    void Describe(Fields& fields) { fields("activator", activator); }
    bool IsActivated() const;
    void Activate() const;

    ABActivators activator{};
};

/// Puts the install into a group of each test, once a run, from the remote configuration. One of the tests is its
/// experiment, whose group every analytics event carries. Game code asks `GeneralSettings` for the outcome.
class QuarrowABModule : public Component {
public:
    static inline Handle<QuarrowABModule> Instance;

    static inline Event<> OnFirebaseRemoteConfigReady;
    static inline Event<> OnSkipRemoteConfig;
    static inline Event<bool> OnAppUpdateRequired;
    static inline Event<ABActivators> OnTriggerABEvent;
    static void FirebaseRemoteConfigFetched() { OnFirebaseRemoteConfigReady(); }
    static void SkipRemoteConfigEvent() { OnSkipRemoteConfig(); }
    static void InvokeOnTriggerABEvent(ABActivators activator) { OnTriggerABEvent(activator); }

    void Describe(Fields& fields) override;

    /// The remote values have been applied or skipped, and the groups are final.
    bool IsAbModuleReady() const { return ready; }
    /// Group 0 for a key that no test has.
    ABGroups GetValue(std::string_view key) const;
    bool GetABActivateEventStatus() const { return currentActivateEvent && currentActivateEvent->IsActivated(); }
    /// Switches the game's log as the remote configuration says.
    void CheckLogStatus();

    std::vector<ABKeyValue> abKeyValues;
    /// The experiment.
    ABKeyValue CurrentGroup;
    /// "GA_" and the experiment's group; empty when there is none.
    std::string GADimension;

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void FetchRemoteConfig();
    void SkipRemoteConfig();
    void CheckMinVersion();
    void CheckABConfig();
    void CheckRemoteConfig();
    ABKeyValue* FindExperiment();
    void SetGADimension(std::string dimension);
    void TriggerActivateEvent(ABActivators target);
    void Trace(const std::string& line) const;

    RemoteKeyValue minVersion;
    RemoteKeyValue loggerEnabled;
    std::vector<ABActivateEvent> abActivateEvents;
    bool debugModeAB = false;
    /// Lists the groups over the game.
    bool onGUI = false;

    int ab_id = 0;
    std::optional<ABActivateEvent> currentActivateEvent;
    bool ready = false;
};

}  // namespace tarnline
