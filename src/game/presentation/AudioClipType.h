#pragma once

namespace tarnline {

/// The keys of the sound effects.
enum class AudioClipType {
    Collect,
    Kill,
    GameOver,
    Slap,
    Button,
    League,
    Complete,
    Race,
    Upgrade,
    Plastic,
    NOS,
    Crash,
    Wood,
    Metal,
    ExhaustFlame,
    Counter,
    WheelSpin
};

}  // namespace tarnline
