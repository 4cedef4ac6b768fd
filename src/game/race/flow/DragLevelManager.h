#pragma once

#include "game/Prelude.h"

namespace tarnline {

class AICarController;
class AICarSettings;

/// Builds one race from the current league, and runs it up to the countdown.
class DragLevelManager : public Component {
public:
    static inline Handle<DragLevelManager> Instance;

    // These are the current league's, and need no race.
    static int LevelID();
    static void SetLevelID(int level);
    static Handle<AICarSettings> LeagueRaceFunnel();
    static int GetColorID();
    static void SetColorID(int i);
    /// Forgets the beaten opponent, and grants what the win unlocks.
    static void RaceWin();

    void Describe(Fields& fields) override;
    Vec3 GetDragStartPos() const { return playerStartTransform->Position(); }

    /// The race counts towards the league's goal.
    bool canSend = true;
    /// The opponent's template, of which the race makes its copy.
    Handle<AICarController> currentAI;

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

    void CreateOpponent();
    void ReportStart();
    void PlaceFinishLine();
    Routine StartRoutine();

    /// The distance is counted from here.
    Handle<Transform> aiStartTransform;
    Handle<Transform> playerStartTransform;
    Handle<Transform> levelEndLine;
    bool playerReady = false;
    bool aiReady = false;
};

}  // namespace tarnline
