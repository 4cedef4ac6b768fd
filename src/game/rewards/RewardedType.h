#pragma once

namespace tarnline {

/// The kinds of offer and of rewarded boost. Analytics sends the names.
enum class RewardedType {
    SPEED,
    TIRE,
    INCOME,
    F1,
    SPEEDTIREINCOME,
    ALLUPGRADESINONE,
    PAINT,
    WHEEL,
    SPOILER,
    NEON,
    WHEELCOLOR,
    WINDOW,
    TEXTURE,
    NOS,
    FREECASH,
    FREENOS,
    FREECOIN
};

}  // namespace tarnline
