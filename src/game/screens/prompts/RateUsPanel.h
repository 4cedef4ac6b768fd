#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// Ends the first session: after the first bonus it asks for a review, and lets the race button in.
class RateUsPanel : public Component {
public:
    static inline Handle<RateUsPanel> instance;

    void Describe(Fields& fields) override;

    /// True until the first bonus has been claimed, and in the run that claims it, until the garage has opened to it.
    static bool IsFirstTime() { return GetFirstTime() == 0 || (instance && instance->opening); }
    static int GetFirstTime();
    static void SetFirstTime();
    /// Stores the first bonus as had at once, in the frame of its claim, which may also store the guide's next step: a
    /// game that ended before the garage opened would otherwise start again with the bonus had and not stored.
    void ClaimFirstBonus();
    static bool IsRateCompleted();
    static void SetRateStatus();

    void StartRateUsRoutine();
    /// Only the first call does anything.
    void ShowButtons();
    void GoToStore();

private:
    void Awake() override;
    Routine RateUsRoutine();

    Handle<GameObject> androidRatePanel;
    std::string storeLink;
    bool running = false;
    bool showed = false;
    /// The first bonus is stored as had, and the garage has yet to open to it.
    bool opening = false;
};

}  // namespace tarnline
