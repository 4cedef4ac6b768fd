#pragma once

namespace tarnline {

/// The kinds of pickup.
enum class ItemType { DIAMOND, POSITIVE, NEGATIVE };

}  // namespace tarnline
