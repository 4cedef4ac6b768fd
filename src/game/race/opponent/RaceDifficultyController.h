#pragma once

#include "game/Prelude.h"

namespace tarnline {

class NotifierIdleAnimation;
class UIShineAnimator;

enum class RaceDifficulty { EASY, CHALLENGING, IMPOSSIBLE };

RaceDifficulty RateRace(int playerPower, int opponentStrength);

/// The badge on the race button, which tells how hard and how long the next race is.
class RaceDifficultyController : public Component {
public:
    static inline Handle<RaceDifficultyController> instance;

    static bool RacingTutorialComplete();
    static void SetRacingTutorialComplete(bool complete);

    void Describe(Fields& fields) override;

    /// As it was last worked out, which in a race is as the garage showed it.
    RaceDifficulty GetRaceDifficulty() const { return raceDifficulty; }
    static int GetCarDifficulty();
    void CalculateDifficulty();
    void SetDistanceText();
    /// Bind it to the showing of the race button: the guided tutorial waits for it.
    void ButtonShown();

private:
    void Awake() override;
    void OnEnable() override;

    Handle<Text> raceDifficultyText;
    Handle<Text> raceDistanceText;
    Handle<UIShineAnimator> raceShineAnimation;
    Handle<NotifierIdleAnimation> notifierAnimation;

    RaceDifficulty raceDifficulty = RaceDifficulty::EASY;
    bool useMph = true;
    /// The badge names the highway's tutorial until that is done. A request through the event switches it off.
    bool racingAB = false;
};

}  // namespace tarnline
