#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// Hosts one routine at a time, for code that is no component.
class CoroutineStarter : public Component {
public:
    static inline Handle<CoroutineStarter> Instance;

    /// Replaces the routine that it runs.
    void StartCoroutineExternal(Routine next);
    void StopCoroutineExternal();

private:
    void Awake() override;

    RoutineHandle routine;
};

}  // namespace tarnline
