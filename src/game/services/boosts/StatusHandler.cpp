#include "game/core/events/EventManager.h"
#include "game/economy/leagues/LeagueManager.h"

namespace tarnline {

/// Hides its object while one kind of reward runs: in the dyno's league, or with `isEvent` in all of them.
class StatusHandler : public Component {
public:
    void Describe(Fields& fields) override { fields("isEvent", isEvent)("r_type", r_type); }

private:
    // Not `Listen`: the end comes while the object is off.
    void Awake() override {
        EventManager::OnRewardStarted.Add(this, &StatusHandler::OnRewardStarted);
        EventManager::OnRewardEnded.Add(this, &StatusHandler::OnRewardEnded);
        EventManager::OnDynoStartEnd.Add(this, [this](bool status) { dynoActive = status; });
    }

    void OnRewardStarted(RewardedType type) {
        if (type == r_type && (isEvent || dynoActive)) gameObject->SetActive(false);
    }

    void OnRewardEnded(RewardedType type) {
        if (type != r_type) return;
        if (isEvent || LeagueManager::instance->currentLeague->League == Leagues::Event_Dyno)
            gameObject->SetActive(true);
    }

    bool isEvent = false;
    RewardedType r_type = RewardedType::SPEED;
    bool dynoActive = false;
};

CONTENT_TYPE(StatusHandler);

}  // namespace tarnline
