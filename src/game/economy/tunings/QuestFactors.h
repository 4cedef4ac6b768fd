/*
 * Holds a league's tuning effects as additive totals, next to the starting values that content
 * gives. Loading the asset copies the starting values into the live ones, UpdateQuestEffect adds
 * to them, and the saver reads them with GetStates and puts a stored set back with SetState.
 */
#pragma once

#include "game/Prelude.h"

namespace tarnline {

// Each value selects one total in QuestFactorStates. A new one needs a field there, a case in
// UpdateQuestEffect and a term in AllQuestState::Validate.
enum class QuestEffectType {
    DriftTime,
    DriftSpeed,
    Acceleration,
    Income,
    DragSpeed,
    OfflineEarningFactor,
    RegenerationRatio,
    Power
};

// Zero means that nothing has been added. The same keys serve the content's starting values and
// the player's stored record, so renaming one touches both.
struct QuestFactorStates {
    float driftTime = 0;
    float driftSpeed = 0;
    float acceleration = 0;
    float income = 0;
    float dragSpeed = 0;
    float power = 0;
    float offlineEarningFactor = 0;
    float regenerationRatio = 0;

    void Describe(auto& fields) {
        fields("driftTime", driftTime)("driftSpeed", driftSpeed)("acceleration", acceleration)("income", income);
        fields("dragSpeed", dragSpeed)("power", power)("offlineEarningFactor", offlineEarningFactor);
        fields("regenerationRatio", regenerationRatio);
    }
};

/// What one league's completed tunings add up to.
class QuestFactors : public Asset {
public:
    static inline Event<> OnRegenerationRatioUpdate;

    void Describe(Fields& fields) override { fields("initialStates", initialStates); }

    float DriftTime() const { return states.driftTime; }
    float DriftSpeed() const { return states.driftSpeed; }
    float Acceleration() const { return states.acceleration; }
    float Income() const { return states.income; }
    float DragSpeed() const { return states.dragSpeed; }
    float Power() const { return states.power; }
    float OfflineEarningFactor() const { return states.offlineEarningFactor; }
    float RegenerationRatio() const { return states.regenerationRatio; }

    /// Adds to a factor, and tells those who have worked something out from it.
    void UpdateQuestEffect(QuestEffectType type, float value);

    QuestFactorStates GetInitialStates() const { return initialStates; }
    QuestFactorStates GetStates() const { return states; }
    // Replaces all totals without raising an event; the caller has to announce the change.
    void SetState(const QuestFactorStates& value) { states = value; }

private:
    void OnLoaded() override { states = initialStates; }

    QuestFactorStates initialStates;
    QuestFactorStates states;
};

}  // namespace tarnline
