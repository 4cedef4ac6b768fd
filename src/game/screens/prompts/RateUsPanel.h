#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// Ends the first session: after the first bonus it asks for a review, and lets the race button in.
class RateUsPanel : public Component {
public:
    static inline Handle<RateUsPanel> instance;

    void Describe(Fields& fields) override;

    /// True until the first bonus has been claimed.
    static bool IsFirstTime() { return GetFirstTime() == 0; }
    static int GetFirstTime();
    static void SetFirstTime();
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
};

}  // namespace tarnline
