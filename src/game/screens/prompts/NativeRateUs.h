/*
 * Lets callers ask for the review through a static event, without a handle to the component, which
 * answers by starting a coroutine.
 */
#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// Runs the store's own review dialog.
class NativeRateUs : public Component {
public:
    static inline Event<> OnGetRateUsEvent;
    static void GetRateUs() { OnGetRateUsEvent(); }

private:
    void OnEnable() override { Listen(OnGetRateUsEvent, &NativeRateUs::CallRateUs); }
    void CallRateUs() { StartCoroutine(OpenStorePage()); }
    Routine OpenStorePage();
};

}  // namespace tarnline
