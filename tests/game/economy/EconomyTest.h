#pragma once

#include "game/core/events/EventManager.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/services/analytics/AnalyticsDataContainer.h"
#include "support/GameTest.h"

namespace tarnline {

/// A player past the first offer, for whom the second league is open.
class EconomyTest : public GameTest {
protected:
    void SetUp() override { Play("seed MyFirstTime 1\nseed LeagueSILVERAvKey 1"); }

    void Boot() { Play("include steps/boot.steps"); }
    void Restart() { Play("restart\ninclude steps/boot.steps"); }
    void FinishMove() {
        WaitFor([] { return !Ladder().IsMoving(); }, 3);
    }

    static LeagueManager& Ladder() { return *LeagueManager::instance; }
    static LeagueSettings& Bronze() { return *Ladder().FindLeague(0); }
    static LeagueSettings& Silver() { return *Ladder().FindLeague(1); }

    /// The value that the next analytics event would carry.
    static std::string Reported(DataTypes key) {
        return AnalyticsDataContainer::Instance()->GetParameter(key).at(0).value.value_or("");
    }

    /// Counts the raises of an event from now on.
    template <class... Args>
    static std::shared_ptr<int> CountOf(Event<Args...>& event) {
        auto count = std::make_shared<int>(0);
        event.Add(&Ladder(), [count] { ++*count; });
        return count;
    }
};

}  // namespace tarnline
