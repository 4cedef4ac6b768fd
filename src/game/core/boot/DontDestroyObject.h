#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// Marks the one persistent root. A second one destroys itself, with all below it.
class DontDestroyObject : public Component {
public:
    static inline Handle<DontDestroyObject> instance;

private:
    void Awake() override;
};

/// Makes a boot object outlive scene changes.
class DontDestroySDK : public Component {
    void Awake() override { gameObject->SurviveSceneChanges(); }
};

}  // namespace tarnline
