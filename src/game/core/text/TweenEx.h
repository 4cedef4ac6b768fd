/*
 * Offers counting labels for int, float, int64_t and double. A caller either passes a converter,
 * which makes the whole text, or picks a ready form with a pattern, a prefix or a suffix. The call
 * returns the `Tween`, and the text is set from the values that this tween supplies.
 */
#pragma once

#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace tarnline {

/// Labels that count from one number to another. The label is the tween's target.
struct TweenEx {
    // Makes the label's whole text from one value. It is kept for the tween, so what it captures
    // by reference must live as long.
    template <class Number>
    using Converter = std::function<std::string(Number)>;

    static Tween TweenTextInt(Handle<Text> label, int from, int to, float seconds, Converter<int> convert);
    /// "12 " and the suffix.
    static Tween TweenTextInt(Handle<Text> label, int from, int to, float seconds, std::string possix);
    // The prefix stands directly before the number: "x" gives "x12".
    static Tween TweenTextIntWithPrefix(Handle<Text> label, int from, int to, float seconds, std::string prefix);

    static Tween TweenTextFloat(Handle<Text> label, float from, float to, float seconds, Converter<float> convert);
    /// In a pattern of `FormatPattern`.
    static Tween TweenTextFloat(Handle<Text> label, float from, float to, float seconds, std::string floating);
    /// "1.50M"
    static Tween TweenTextFloatFormatter(Handle<Text> label, float from, float to, float seconds);

    static Tween TweenTextLong(Handle<Text> label, int64_t from, int64_t to, float seconds, Converter<int64_t> convert);
    // Plain digits, with no suffix and no grouping.
    static Tween TweenTextLong(Handle<Text> label, int64_t from, int64_t to, float seconds);

    static Tween TweenTextDouble(Handle<Text> label, double from, double to, float seconds, Converter<double> convert);
    // In the form of `GeneralText`: decimals are not rounded, and 1e15 shows as "1E+15".
    static Tween TweenTextDouble(Handle<Text> label, double from, double to, float seconds);

    // Money.
    static Tween TweenTextDoubleFormatter(Handle<Text> label, double from, double to, float seconds);
    static Tween TweenTextDoubleFormatted(Handle<Text> label, double from, double to, float seconds, std::string prefix,
                                          std::string possix);
    /// With the decimals that suit `maxValue`.
    static Tween TweenTextDoubleFormatted(Handle<Text> label, double from, double to, float seconds, double maxValue,
                                          std::string prefix, std::string possix);
};

}  // namespace tarnline
