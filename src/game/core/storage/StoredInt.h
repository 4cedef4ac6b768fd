#pragma once

#include "engine/storage/Prefs.h"
#include "game/Prelude.h"

namespace tarnline {

/// An integer of the preference store, with its key and default in one place. Flags are stored as 0 and 1.
///
///     constexpr StoredInt adCount{"AdCount"};
class StoredInt {
public:
    constexpr explicit StoredInt(std::string_view key, int fallback = 0) : key(key), fallback(fallback) {}

    int Get() const { return Prefs::GetInt(key, fallback); }
    void Set(int value) const { Prefs::SetInt(key, value); }
    /// Stops at the ends of the range.
    void Add(int amount) const { Set(SaturatingCast(static_cast<double>(Get()) + amount)); }

private:
    std::string_view key;
    int fallback;
};

}  // namespace tarnline
