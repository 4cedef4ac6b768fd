#include "engine/render/Light.h"
#include "game/core/events/EventManager.h"
#include "game/economy/leagues/LeagueManager.h"

namespace tarnline {

/// Switches a light of the garage off in the dynamometer's workshop.
class LightStatusHandler : public Component {
public:
    void Describe(Fields& fields) override { fields("standardLight", standardLight); }

private:
    void Awake() override {
        EventManager::OnLeagueLoaded.Add(this, &LightStatusHandler::LeagueLoaded);
        EventManager::OnSceneLoaded.Add(this, [this](Scenes scene) {
            if (scene == Scenes::DRIFT) LeagueLoaded();
        });
    }

    // A garage's environment is placed after both of the events above, when a league is entered from the map.
    void Start() override { LeagueLoaded(); }

    // A garage shown without a league, as in a showroom, keeps its daylight.
    void LeagueLoaded() {
        const auto leagues = LeagueManager::instance;
        if (!leagues || !leagues->currentLeague) return;
        standardLight->SetEnabled(leagues->currentLeague->League != Leagues::Event_Dyno);
    }

    Handle<Light> standardLight;
};

CONTENT_TYPE(LightStatusHandler);

}  // namespace tarnline
