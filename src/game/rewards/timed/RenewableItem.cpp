/*
 * Decides whether an item can be claimed by setting the time since its last claim against the
 * cooldown of its `_timeKey`. `Initialize` loads both, `GetRemainingTime` does the sum and
 * `CheckCooldown` records the outcome in `_available` and in the store. `Claim` starts the next
 * round and raises an event on which listening items initialize again.
 */
#include "game/rewards/timed/RenewableItem.h"

#include "engine/storage/Prefs.h"
#include "game/core/events/UIEventManager.h"
#include "game/rewards/timed/TimeDataSettings.h"
#include "game/rewards/timed/TimePrefSaver.h"
#include "game/rewards/timed/ZTTimeManager.h"

namespace tarnline {

bool RenewableItem::ServerTimeInitialized() {
    return ZTTimeManager::instance && ZTTimeManager::instance->timeInitialized;
}

void RenewableItem::Describe(Fields& fields) {
    fields("_timeKey", _timeKey);
}

void RenewableItem::OnEnable() {
    Listen(ZTTimeManager::OnTimeInitialized, &RenewableItem::Initialize);
    Listen(UIEventManager::OnShopRewardedItemClaimed, &RenewableItem::Initialize);
    Listen(UIEventManager::OnChangeScreen, [this](UIScreenType screen) {
        if (screen == UIScreenType::SHOP) Initialize();
    });
}

void RenewableItem::Initialize() {
    _claimTime = TimePrefSaver::instance->GetClaimTime(_timeKey);
    _cooldownTime = TimeDataSettings::Instance()->GetRenewTime(_timeKey);
    GetRemainingTime();
}

TimeSpan RenewableItem::GetRemainingTime() {
    if (!ServerTimeInitialized()) {
        // The stored flags are left alone, so `Claimable` still gives the last known state. The
        // zero returned here does not mean that the item is ready.
        _available = false;
        return {};
    }
    const TimeSpan elapsed = ZTTimeManager::instance->CurrentTime() - _claimTime;
    // With a cooldown of 4 hours, 1 hour elapsed leaves 3, and 5 hours give zero instead of -1.
    _remainingTime = std::max(TimeSpan(), _cooldownTime - elapsed);
    CheckCooldown(_remainingTime);
    return _remainingTime;
}

void RenewableItem::CheckCooldown(TimeSpan remaining) {
    // An exact comparison is enough because `GetRemainingTime` clamps at zero; a negative span
    // passed in would count as still cooling down.
    _available = remaining == TimeSpan();
    if (!_available) return;
    Prefs::SetInt(ClaimableKey(), 1);
    if (InCooldown()) Prefs::SetInt(_timeKey, 0);
}

void RenewableItem::Claim() {
    if (!IsAvailable()) return;
    _claimTime = ZTTimeManager::instance->CurrentTime();
    // Has to be stored before the event below, because `Initialize` reads the claim time back and
    // would otherwise find the old one.
    TimePrefSaver::instance->UpdateClaimTime(_timeKey, _claimTime);
    _cooldownTime = TimeDataSettings::Instance()->GetRenewTime(_timeKey);
    StartCooldown();
    Prefs::SetInt(ClaimableKey(), 0);
    UIEventManager::instance->ShopRewardedItemClaimedEvent();
}

void RenewableItem::StartCooldown() {
    _available = false;
    Prefs::SetInt(_timeKey, 1);
}

bool RenewableItem::Claimable() const {
    return Prefs::GetInt(ClaimableKey()) != 0;
}

bool RenewableItem::InCooldown() const {
    return Prefs::GetInt(_timeKey) != 0;
}

}  // namespace tarnline
