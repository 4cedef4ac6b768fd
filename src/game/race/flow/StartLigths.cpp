#include "game/core/events/EventManager.h"

namespace tarnline {

struct LightGroup {
    std::vector<Handle<GameObject>> lights;

    void Describe(Fields& fields) { fields("lights", lights); }
    void ActivateLights(bool lit = true) const {
        for (const auto& light : lights) light->SetActive(lit);
    }
};

/// Lights one group of the start lights when the countdown begins, and changes to green at the start: a tree that
/// stayed amber through "GO!" would tell the player that the race had not started.
class StartLigths : public Component {
public:
    void Describe(Fields& fields) override {
        fields("groups", groups)("green", green);
        fields.Check(!groups.empty(), "needs at least one group");
    }

private:
    void OnEnable() override {
        Listen(EventManager::OnDragPreStart, &StartLigths::OpenLights);
        Listen(EventManager::OnDragStarted, &StartLigths::ShowGreen);
    }

    void OpenLights(int id) { groups.at(static_cast<size_t>(id)).ActivateLights(); }

    void ShowGreen() {
        for (const LightGroup& group : groups) group.ActivateLights(false);
        green.ActivateLights();
    }

    std::vector<LightGroup> groups;
    LightGroup green;
};

CONTENT_TYPE(StartLigths);

}  // namespace tarnline
