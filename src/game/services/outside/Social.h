#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// The social network's kit. The game only tells it of each start.
class Social {
public:
    static Social& Get();
    virtual ~Social() = default;

    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;

    /// Also when it has failed.
    Event<> OnInitializeFinished;
    /// False when the kit covers the game, and true when that is in view again.
    Event<bool> OnGameShown;
};

}  // namespace tarnline
