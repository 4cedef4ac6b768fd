#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// Counts the seconds played over all runs, and reports once a run how long the garage took to come up.
class PlayTimeTracker : public Component {
public:
    static inline Handle<PlayTimeTracker> Instance;

    /// Whole seconds.
    static float StoredPlayTime();
    static void SetStoredPlayTime(float seconds);

private:
    void Awake() override;
    void OnEnable() override;
    Routine Tick();
    void SceneLoaded(int buildIndex);
    Routine ReportOpenTime(double since);

    /// Real time since the start, at the last tick.
    double lastPlayTime = 0;
    bool isFirstOpen = false;
};

}  // namespace tarnline
