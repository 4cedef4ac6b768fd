#pragma once

namespace tarnline {

/// The grade of a launch or a shift, as the player is shown it.
enum class DragFeedback {
    GREEN,
    /// Far too low.
    GREY1,
    /// Far too high.
    GREY2,
    /// A little low.
    RED1,
    /// A little high.
    RED2,
    /// The window is coming up. Only the tachometer uses it.
    READY,
    /// Exactly on a bound.
    NONE,
};

}  // namespace tarnline
