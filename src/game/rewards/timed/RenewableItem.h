#pragma once

#include "engine/platform/DateTime.h"
#include "game/Prelude.h"

namespace tarnline {

/// Something that can be claimed, and again after each cooldown. Without a trusted time it is never available.
class RenewableItem : public Component {
public:
    static bool ServerTimeInitialized();

    void Describe(Fields& fields) override;

    /// Reads the last claim and the cooldown anew.
    virtual void Initialize();
    virtual bool IsAvailable() const { return _available; }
    /// Does nothing unless the item is available.
    virtual void Claim();

    /// Also brings `IsAvailable` up to date. Zero when there is no trusted time.
    TimeSpan GetRemainingTime();
    void CheckCooldown(TimeSpan remaining);
    void StartCooldown();

    // Stored values.
    /// It was available when it was last looked at.
    bool Claimable() const;
    bool InCooldown() const;

protected:
    void OnEnable() override;

private:
    void Start() override { Initialize(); }
    std::string ClaimableKey() const { return _timeKey + "cccKey"; }

    /// Its key in `TimeDataSettings` and in the store.
    std::string _timeKey;

    bool _available = false;
    DateTime _claimTime;
    TimeSpan _cooldownTime;
    /// As last worked out.
    TimeSpan _remainingTime;
};

}  // namespace tarnline
