/*
 * Draws the progress of both cars as filled bars with a marker on the end. A scene load gives each
 * lane its car, or none outside the drag scene; the level distance event sets the two ends of the
 * scale; Update then maps each car's x onto that scale while the drag screen is current.
 */
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/UIEventManager.h"
#include "game/core/util/GameUtil.h"
#include "game/race/car/PlayerCarMovement.h"
#include "game/race/flow/StartPosition.h"
#include "game/race/opponent/AICarMovement.h"

namespace tarnline {

/// How far each car has come, from the start to the finish.
class UIRaceBar : public Component {
public:
    void Describe(Fields& fields) override { fields("playerCar", playerCar)("aiCar", aiCar); }

private:
    struct Lane {
        Handle<Image> fill;
        /// Rides on the end of the fill.
        Handle<RectTransform> marker;
        Handle<Transform> car;

        void Describe(Fields& fields) { fields("fill", fill)("marker", marker); }

        void Show(float progress) const {
            fill->fillAmount = progress;
            // Both anchors share one x, so the marker stands at that fraction of its parent's
            // width.
            const Vec2 anchor{progress, marker->AnchorMin().y};
            marker->SetAnchors(anchor, anchor);
        }
    };

    void OnEnable() override {
        Listen(EventManager::OnSceneLoaded, &UIRaceBar::OnSceneLoaded);
        Listen(EventManager::OnSetLevelDistance, &UIRaceBar::OnSetLevelDistance);
    }

    void OnSceneLoaded(Scenes scene) {
        const bool racing = scene == Scenes::DRAG;
        Follow(playerCar, racing ? FindObjectOfType<PlayerCarMovement>() : nullptr);
        Follow(aiCar, racing ? FindObjectOfType<AICarMovement>() : nullptr);
    }

    // Without a car the lane drops its old transform and stays at 0, since Update passes over it.
    static void Follow(Lane& lane, Handle<Component> car) {
        lane.car = car ? car->transform : nullptr;
        lane.Show(0);
    }

    void OnSetLevelDistance(float finishX) {
        // The garage hears this event too, and has no start line.
        if (const auto start = FindObjectOfType<StartPosition>()) startX = start->transform->Position().x;
        finalX = finishX;
    }

    void Update() override {
        if (UIEventManager::instance->GetCurrentScreen() != UIScreenType::DRAG) return;
        for (const Lane* lane : {&playerCar, &aiCar}) {
            // With the start at 10 and the finish at 410, a car at 110 shows 0.25.
            if (lane->car) lane->Show(GameUtil::Normalize(lane->car->Position().x, startX, finalX, 0, 1));
        }
    }

    Lane playerCar;
    Lane aiCar;
    float startX = 0;
    // Differs from startX, so the scale has a length even before the first distance event.
    float finalX = 1;
};

CONTENT_TYPE(UIRaceBar);

}  // namespace tarnline
