#pragma once

#include "game/Prelude.h"

namespace tarnline {

class ProgressionBox;

/// The garage's strip of races, five at a time, with the next league's cup on the race that opens it.
class ProgressionUIController : public Component {
public:
    static inline Handle<ProgressionUIController> instance;

    void Describe(Fields& fields) override;

    /// Draws the strip for that many races won.
    void SetBoxStatus(int l);
    /// A developer's tool: counts one race as won.
    void ActivateProgression();
    /// Draws the stored progress.
    void NextRaceForDebug();

private:
    static constexpr int boxCount = 5;

    void Awake() override;
    void OnEnable() override;
    void OnLeagueLoaded();

    std::array<Handle<ProgressionBox>, boxCount> progressionBoxes;

    bool isAvailableNextLeague = false;
    int nextLeagueProgressId = 0;
    Handle<Sprite> nextLeagueCupSprite;
};

}  // namespace tarnline
