#pragma once

namespace tarnline {

/// The sections of the customization menu.
enum class CardType { COMMON, DYNO };

}  // namespace tarnline
