/*
 * Adds the player's side to the physical car. At the start it builds the gear box from the base
 * values, the power upgrades and the tunings, before the base class starts the engine. In every
 * fixed step it publishes speed and RPM, and a gear click sends out the RPM of that moment.
 */
#include "game/race/physical/DragCarController.h"

#include "engine/platform/Input.h"
#include "game/core/events/EventManager.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/economy/tunings/QuestFactors.h"
#include "game/economy/tunings/QuestSettings.h"
#include "game/economy/upgrades/UpgradeSettings.h"

namespace tarnline {
namespace {

/// For developers, on the key 8.
constexpr float fastForward = 3;

}  // namespace

CONTENT_TYPE(DragCarController);

void DragCarController::Describe(Fields& fields) {
    PhysicalCarBase::Describe(fields);
    fields("initialSpeed", initialSpeed)("initialTorque", initialTorque)("gearCount", gearCount);
    fields.Check(gearCount >= 2, "needs two gears, since it starts in the second");
}

void DragCarController::OnEnable() {
    PhysicalCarBase::OnEnable();
    Listen(EventManager::OnGearClick, [this] { EventManager::instance->GearClickRPM(engineRPM); });
}

void DragCarController::EventManagerOnOnDragStarted() {
    // Level 1 adds nothing. Level 4 adds 3, which makes 183 for speed and 153 for torque from the
    // defaults, before tunings.
    const auto upgrades = static_cast<float>(UpgradeSettings::GetData().powerUpgrade.level - 1);
    const auto tunings = LeagueManager::instance->currentLeague->QuestSettings();
    const QuestFactorStates tuned = tunings ? tunings->factors->GetStates() : QuestFactorStates();
    // The box must exist before the base handler runs, since that starts the engine in a gear of
    // it.
    InitGears(gearCount, initialSpeed + upgrades + tuned.dragSpeed, initialTorque + upgrades + tuned.acceleration);
    PhysicalCarBase::EventManagerOnOnDragStarted();
}

void DragCarController::FixedUpdate() {
    // The base step goes first, so that the values published below are those after this step's
    // driving and shifting.
    PhysicalCarBase::FixedUpdate();
    EventManager::instance->SetSpeedText(GetSpeed());
    EventManager::instance->SetRPM(engineRPM);
    if (Input::KeyPressed(Key::Digit8)) Time::SetScale(fastForward);
}

}  // namespace tarnline
