#pragma once

#include "game/rewards/timed/TimeStates.h"

namespace tarnline {

/// Keeps the time at which each renewable item was last claimed.
class TimePrefSaver : public Component {
public:
    static inline Handle<TimePrefSaver> instance;
    static inline Event<const std::string&, DateTime> OnClaimTimeUpdated;

    void Describe(Fields& fields) override;

    /// Long ago, for an item that was never claimed.
    DateTime GetClaimTime(const std::string& key) const;
    void UpdateClaimTime(const std::string& key, DateTime claimTime);

    /// A damaged record is set aside, and all items start afresh.
    void Load();
    /// Adds the items that the settings have and the record lacks.
    void CheckDataAndPref();
    void Save() const;
    void ListAll() const;

    /// The record has been loaded.
    bool initialized = false;

private:
    void Awake() override;

    std::string prefKey;
    TimeStates TimeDatas;
};

}  // namespace tarnline
