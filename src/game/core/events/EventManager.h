/*
 * Turns each table row into a static event, and each EVENT row also into a second name that raises
 * it. Listeners can subscribe before the component exists, because the events are static; the
 * component itself holds the instance and calls InitButtons a frame after Start.
 */
#pragma once

#include "game/Prelude.h"
#include "game/core/boot/Scenes.h"
#include "game/economy/upgrades/UpgradeTypes.h"
#include "game/garage/drift/StaminaState.h"
#include "game/presentation/AudioClipType.h"
#include "game/presentation/HapticType.h"
#include "game/rewards/RewardedType.h"
#include "game/rewards/shop/ShopReward.h"
#include "game/template/GameMode.h"
#include "game/template/GateReward.h"
#include "game/template/ItemType.h"

namespace tarnline {

class CustomizationItemBase;
class Gear;
class PlayerCarMovement;
struct UpgradeState;

namespace detail {
// Declared without a body, as it serves only inside decltype. It turns a parameter list into an
// event type: void (*)(int, bool) gives Event<int, bool>, and an empty list gives Event<>.
template <class... Args>
Event<Args...> EventFor(void (*)(Args...));
}  // namespace detail

/// The game's broadcast hub. EventTable.inc lists the events.
///
///     Listen(EventManager::OnAddGold, &GoldPanel::Count);
///     EventManager::instance->AddGold(20);
class EventManager : public Component {
public:
    static inline Handle<EventManager> instance;

#define HAND_RAISED(event, ...) static decltype(detail::EventFor(static_cast<void (*)(__VA_ARGS__)>(nullptr))) event;
// The raise name is a reference to the event itself, so calling it is calling the event.
#define EVENT(event, raise, ...) HAND_RAISED(event, __VA_ARGS__) static constexpr auto& raise = event;
#include "game/core/events/EventTable.inc"
#undef EVENT
#undef HAND_RAISED

    static void StartGame();
    /// Also asks for the next race's difficulty.
    static void LoadLeague();

    static void CheckToggleStatus() { OnCheckToggleStatus(0); }
    static void QuestsLoaded() { OnQuestDataLoaded(0); }
    static void InitTogglesStatus() { OnInitTogglesStatus(0); }

    // Each of these also sends a haptic pulse.
    static void CollectItem(ItemType type);
    static void PlayerHitObs(int count, Vec3 obsPos, bool dynamic);
    static void PlayerHitNpc(int npcFileCount, Vec3 npcPos);
    static void PlayerHitWaterObs(Vec3 pos);

private:
    void Awake() override;
    void Start() override { StartCoroutine(StartRoutine()); }
    Routine StartRoutine();
};

}  // namespace tarnline
