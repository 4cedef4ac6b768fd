#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// Adverts that stand in the world. The service is told nothing of the player's age or gender.
class Billboards {
public:
    static Billboards& Get();
    virtual ~Billboards() = default;

    /// For a mobile game.
    virtual void Initialize(const std::string& key, bool restrictUserData) = 0;
    /// With the service's own settings.
    virtual void Initialize() = 0;
    /// The camera whose view counts as seen.
    virtual void SetMainCamera(Handle<Camera> camera) = 0;
};

}  // namespace tarnline
