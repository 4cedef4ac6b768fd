#pragma once

#include <array>
#include <vector>

#include "game/Prelude.h"
#include "game/highway/RaceTypes.h"

namespace tarnline::highway {

class Car;

/// The combo meter and the overtake badge: each overtake raises the count and refills the window, which runs down in
/// tenths of a second; when it is empty the combo ends.
class ComboGameUI : public Component {
public:
    void Describe(Fields& fields) override;

    int ComboCount() const { return combo; }
    /// Reports the count to the race's record, and shows it.
    void SetComboCount(int count);
    float ComboTime() const { return comboTime; }
    /// Not below 0; draws the meter and opens or closes the badge.
    void SetComboTime(float seconds);

    /// [0] the meter, [1] the inner meter that follows it.
    std::array<Handle<Image>, 2> comboFillerImages;
    Handle<Text> comboText;
    Handle<Transform> overtakeIconScaler;
    Handle<RectTransform> overtakeTextRect;
    Handle<CanvasGroup> overtakeCanvasGroup;
    bool overtakeOpen = false;
    int combo = 0;
    /// No operation limits the count by it.
    int maxCombo = 12;
    float comboTime = 0;

private:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    void OnOvertake();
    Routine ComboCountdown();
    void OpenOvertake();
    void CloseOvertake();

    Tween overtakeFadeTween;
    Tween overtakeScaleTween;
    Tween comboTween;
    RoutineHandle countdown;
};

/// One pop-up of an overtake's money: it rises and fades in, then hides and is free again.
class OvertakeUI : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(float endY);
    void SetRewardText(float money);
    void DoAnimate();
    bool IsRunning() const { return isRunning; }

    Handle<Text> rewardText;
    Vec2 initialPos{0, 0};
    Vec2 endPos{0, 0};
    float time = 1;

private:
    void Awake() override;
    void OnDestroy() override;

    Handle<RectTransform> rectTransform;
    Handle<CanvasGroup> canvasGroup;
    bool isRunning = false;
};

/// The pop-ups on one side of a car: the player's overtakes on that side show their money in the first free one.
class OvertakeUIHandler : public Component {
public:
    void Describe(Fields& fields) override;

    Handle<Car> GetCar();

    OvertakeSide side = OvertakeSide::LEFT;
    std::vector<Handle<OvertakeUI>> overtakeUIs;

private:
    void OnEnable() override;
    void OnOvertakeUI(OvertakeSide overtakeSide, float toAddMoney);

    Handle<Car> car;
};

/// The developer's readout: the rival's speed, and how hard the race is.
class RacingDebugUI : public IUpdate {
public:
    void Describe(Fields& fields) override;
    void ZTUpdate() override;

    Handle<Text> difficultyText;
    Handle<Text> speedText;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tarnline::highway
