#pragma once

#include <filesystem>

namespace tarnline::drive {

/// How a monkey's phone begins.
enum class StartSave {
    /// A fresh install.
    Fresh,
    /// Far up the ladder: leagues won, upgrades and tunings bought, an event league open with money of its own, and the
    /// earnings of days away.
    Advanced,
};

/// Fills `folder` with the data of a phone that a fair player has played far up the ladder, by touch, unless it holds
/// one already. Runs that start from it copy it, so that many can share one climb.
void EnsureAdvancedSave(const std::filesystem::path& folder);

}  // namespace tarnline::drive
