#pragma once

#include "game/Prelude.h"

namespace tarnline {

class DragCarMovement;
class PhysicalCarBase;

/// The finish line. The race is decided when the player crosses it, by who crossed first.
class DragCompletedCollider : public Component {
public:
    static inline Event<> OnInterstitialClosed;
    static void InterstitialClosed() { OnInterstitialClosed(); }

    void Describe(Fields& fields) override { fields("FinishLines", FinishLines); }
    /// The same decision, from `cars`.
    void CheckLevelEnd();

    // In the order of crossing. The opponent is listed again for each collider that it has.
    std::vector<Handle<DragCarMovement>> dragCars;
    std::vector<Handle<PhysicalCarBase>> cars;
    /// Set when an interstitial has closed or failed to show. The end routines set it themselves and so wait for no
    /// advert.
    bool interstitialClosed = false;

private:
    void OnEnable() override;
    void Start() override;
    void InterstitialClosedAction() { interstitialClosed = true; }
    Routine AwaitInterstitial();
    void OnTriggerEnter(Collider& other) override;
    Routine WinRoutine();
    Routine FailRoutine();
    Routine FadeOut();

    /// The usual gantry, and the Master league's.
    std::vector<Handle<GameObject>> FinishLines;
};

}  // namespace tarnline
