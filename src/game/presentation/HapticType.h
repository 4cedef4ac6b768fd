#pragma once

namespace tarnline {

/// The kinds of pulse.
enum class HapticType { Default, Warning, Failure, Success, Light, Medium, Heavy, Vibrate, Selection };

}  // namespace tarnline
