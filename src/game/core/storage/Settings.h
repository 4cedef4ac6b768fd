#pragma once

#include <memory>

namespace tarnline {

/// The player's switches. A listener of the bus that keeps the record takes `shared_from_this()`, never a copy.
struct Settings : std::enable_shared_from_this<Settings> {
    bool hapticOn = false;
    bool soundOn = false;
    bool useMph = false;

    void Describe(auto& fields) { fields("hapticOn", hapticOn)("soundOn", soundOn)("useMph", useMph); }
};

}  // namespace tarnline
