#pragma once

namespace tarnline {

/// The bar fills while stamina is used, and empties while it comes back.
enum class StaminaState { Fill, Empty };

}  // namespace tarnline
