#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/Journey.h"
#include "engine/assets/Files.h"
#include "engine/storage/Prefs.h"
#include "game/Prelude.h"

namespace tarnline {

/// The whole game on a simulated phone, for tests that play by touch and also look inside.
///
///     Play("seed PlayerCurrentLeague 1");
///     Play("include steps/boot.steps");
///     EXPECT_EQ(LeagueManager::instance->currentLeague->LeagueID, 1);
class GameTest : public ::testing::Test {
protected:
    /// Fails the test on a fault in the teardown too.
    void TearDown() override { driver.Quit(); }

    /// Plays lines of a journey. It throws, and so ends the test, when one does not hold.
    void Play(const std::string& steps) {
        drive::Journey(steps, engine::Files::BesideProgram().parent_path() / TARNLINE_JOURNEYS).Play(driver);
    }

    void WaitFor(const std::function<bool()>& condition, double limitSeconds = 30) {
        if (!driver.WaitUntil(condition, limitSeconds)) throw drive::Failure("the condition did not come to hold");
    }

    drive::Driver driver{{}};
};

}  // namespace tarnline
