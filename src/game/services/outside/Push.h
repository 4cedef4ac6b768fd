#pragma once

#include "game/services/outside/Pending.h"

namespace tarnline {

/// Messages from the studio to this installation. Both of its tokens are secrets: never log or store them.
class Push {
public:
    static Push& Get();
    virtual ~Push() = default;

    /// The events come from now on.
    virtual void Subscribe() = 0;
    /// Empty after an error.
    virtual Pending<std::optional<std::string>> GetInstallationToken(bool forceRefresh) = 0;

    Event<const std::string&> OnTokenReceived;
    /// With the sender.
    Event<const std::string&> OnMessageReceived;
};

}  // namespace tarnline
