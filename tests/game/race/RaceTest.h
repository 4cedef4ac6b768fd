/*
 * Gives race tests a booted game with shortcuts to the garage, the track and both cars. The steps
 * for an experienced player run on construction; a test then opens the garage before it goes to
 * the track.
 */
#pragma once

#include <fmt/format.h>

#include "drive/RaceDriver.h"
#include "game/core/events/EventManager.h"
#include "game/economy/upgrades/UpgradeSettings.h"
#include "game/race/car/PlayerCarMovement.h"
#include "game/race/opponent/AICarMovement.h"
#include "support/GameTest.h"

namespace tarnline {

/// The whole game, for a player who is past the tutorials.
class RaceTest : public GameTest {
protected:
    RaceTest() { Play("include steps/racer.steps"); }

    void OpenGarage() { Play("include steps/boot.steps"); }
    void GoToTheTrack() { Play("include steps/to-the-track.steps"); }

    static void SetPower(int level) {
        UpgradeSettings::GetData().powerUpgrade.level = level;
        // The difficulty has to be worked out again after the level changes.
        EventManager::CalculateRaceDiffuculty();
    }

    void DriveUntil(const std::function<bool()>& done) { drive::RaceDriver(driver, {}).DriveUntil(done); }

    // Searched for at each call, because a scene change may replace the car. One must exist.
    static PlayerCarMovement& Player() { return *FindObjectOfType<PlayerCarMovement>(); }
    static AICarMovement& Opponent() { return *FindObjectOfType<AICarMovement>(); }
};

}  // namespace tarnline
