#pragma once

#include "game/Prelude.h"
#include "game/core/events/UIScreenType.h"
#include "game/economy/flights/UIDiamondAnimationType.h"

namespace tarnline {

class UIDynamicArea;

/// The garage's screen: the race button and what it starts, the race counter, and the choice of stamina bar.
class GameScreen : public Component {
public:
    static inline Handle<GameScreen> instance;

    void Describe(Fields& fields) override;

    /// Leaves for the race, unless the league is changing.
    void RaceButtonAction();
    void ShowRaceButton();
    void DoneButtonInteractable(bool interactable);

    /// Flies an icon from a pickup in the world to the counter, if `collectDiamondUIAnimation` is on.
    void CollectDiamond(Vec3 position);
    void InstatiateUIImage(Vec3 position);

    Handle<Button> raceButton;

    /// The customization menu is open, and has put the race button away.
    static bool IsDressing();
    /// Whether the race button would start a race now: not while the car is dressed, nor while a league is moving in.
    static bool TakesARace();

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnChangeScreen(UIScreenType screen);
    void CheckRaceButton();
    void ShowRaceCount();

    Handle<GameObject> counterTextGroupDef;
    Handle<GameObject> counterTextGroupA;
    Handle<Text> raceCounterText;
    Handle<RectTransform> diamondImageRect;
    bool collectDiamondUIAnimation = false;
    UIDiamondAnimationType animationType = UIDiamondAnimationType::LINEAR;
    float speed = 0.75f;
    std::vector<Handle<UIDynamicArea>> closeAreasRaceClick;
    Handle<GameObject> staminaGroupDef;
    Handle<GameObject> staminaGroupA;

    /// Found once, because the guided tutorial lifts the button out of it.
    Handle<UIDynamicArea> raceButtonArea;
};

}  // namespace tarnline
