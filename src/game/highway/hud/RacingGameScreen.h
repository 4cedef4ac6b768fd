#pragma once

#include <utility>
#include <vector>

#include "game/Prelude.h"

namespace tarnline {
class UITextEffects;
}

namespace tarnline::highway {

/// A rival's marker beside the progress bar: its name, at the height of its progress.
class RaceProgressAIUI : public Component {
public:
    void Describe(Fields& fields) override;

    void SetName(std::string_view name);
    /// Progress 0..1, clamped, from `anchorYMin` to `anchorYMax`; the marker keeps its x.
    void SetPos(float clampedVal);
    /// Raises the name over the pin, which stays at the progress.
    void LiftName(float lift);
    float NameHeight() const;

    Handle<RectTransform> rect;
    Handle<Text> carNameText;
    float anchorYMin = 0;
    float anchorYMax = 240;

private:
    void Awake() override;

    Vec2 nameHome{0};
};

/// The race screen: speed gauge, progress bar with the rivals' markers, place, and the start countdown that starts
/// the race.
class RacingGameScreen : public Component {
public:
    /// The first one to wake, until it is destroyed.
    static inline Handle<RacingGameScreen> instance;

    void Describe(Fields& fields) override;

    /// The speed over the top speed, and the speed in km/h.
    void SetSpeedFiller(float fillAmount, float currentSpeed);
    void SetProgressFiller(float fillAmount);
    void UpdateRaceAIProgressUI(int id, float progress);
    void SetupAiProgressUI(int id, std::string_view carName);
    void SetPosText(int playerPos);
    /// Three, two, one, go: lights the start and starts the race.
    Routine RaceTimerRoutine();
    void JobSetupTimerRect();
    void TimerTextAnimation(const std::string& nextTime);

    Handle<Image> progressFiller;
    Handle<Image> speedFiller;
    Handle<Text> posText;
    Handle<Text> possixText;
    Handle<Text> speedText;
    Handle<Text> KMHText;
    Handle<RectTransform> timeCounterRect;
    Handle<Text> timeCounterText;
    Handle<UITextEffects> textEffectA;
    Handle<UITextEffects> textEffectB;
    Handle<GameObject> timerArea;
    std::vector<Handle<RaceProgressAIUI>> aiProgressUis;
    Handle<AudioClip> countDownClip;
    bool useMPH = false;
    Vec2 boundXIn{75, 0};
    Vec2 boundXOut{-140, 0};
    Vec2 mid{0, 0};

private:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void LateUpdate() override;
    static void LightPulse();
    /// Rivals side by side would write their names over each other: each name keeps clear of the one below it.
    void SpreadMarkerNames();

    /// The height and the id of each marker shown, kept to spare an allocation a frame.
    std::vector<std::pair<float, size_t>> shownMarkers;
};

/// The player's nitro gauge as a bar.
class NitroBar : public Component {
public:
    void Describe(Fields& fields) override;

    Handle<Image> filler;

private:
    void Update() override;
};

/// Runs the race screen's countdown as the player's car rolls to the line.
class RaceCountdown : public Component {
private:
    void OnEnable() override;
};

}  // namespace tarnline::highway
