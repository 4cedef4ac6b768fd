/*
 * Runs a number on a label by way of a tween. The overloads differ in the type of the number and
 * in the function that turns it into text. They all end in `Count`, whose setter converts the
 * value that the tween hands it and puts the result on the label.
 */
#include "game/core/text/TweenEx.h"

#include "game/core/text/CalcUtils.h"
#include "game/core/text/NumberFormatter.h"
#include "game/core/text/NumberText.h"

namespace tarnline {
namespace {

// The setter owns the converter and holds the label by value, because the tween is returned and
// the arguments of this call are gone by then.
template <class Number>
Tween Count(Handle<Text> label, Number from, Number to, float seconds, TweenEx::Converter<Number> convert) {
    return tween::Value(label, from, to, seconds,
                        [label, convert = std::move(convert)](Number value) { label->SetText(convert(value)); });
}

}  // namespace

Tween TweenEx::TweenTextInt(Handle<Text> label, int from, int to, float seconds, Converter<int> convert) {
    return Count(label, from, to, seconds, std::move(convert));
}

Tween TweenEx::TweenTextInt(Handle<Text> label, int from, int to, float seconds, std::string possix) {
    // The type is spelled out because it cannot be deduced from a lambda, which only becomes a
    // `Converter` once `Number` is known.
    return Count<int>(label, from, to, seconds,
                      [possix = std::move(possix)](int value) { return fmt::format("{} {}", value, possix); });
}

Tween TweenEx::TweenTextIntWithPrefix(Handle<Text> label, int from, int to, float seconds, std::string prefix) {
    // Nothing is put between the two, so a space has to be part of the prefix.
    return Count<int>(label, from, to, seconds,
                      [prefix = std::move(prefix)](int value) { return prefix + std::to_string(value); });
}

Tween TweenEx::TweenTextFloat(Handle<Text> label, float from, float to, float seconds, Converter<float> convert) {
    return Count(label, from, to, seconds, std::move(convert));
}

Tween TweenEx::TweenTextFloat(Handle<Text> label, float from, float to, float seconds, std::string floating) {
    // The value stays a float here, which picks the overload of `FormatPattern` that rounds by a
    // float's own digits.
    return Count<float>(label, from, to, seconds,
                        [floating = std::move(floating)](float value) { return FormatPattern(value, floating); });
}

Tween TweenEx::TweenTextFloatFormatter(Handle<Text> label, float from, float to, float seconds) {
    // "F2" applies from 1000 on. Below that the label shows whole numbers: 950.6 is "951".
    return Count<float>(label, from, to, seconds,
                        [](float value) { return NumberFormatter::GetFormattedText(value, "F2"); });
}

Tween TweenEx::TweenTextLong(Handle<Text> label, int64_t from, int64_t to, float seconds, Converter<int64_t> convert) {
    return Count(label, from, to, seconds, std::move(convert));
}

Tween TweenEx::TweenTextLong(Handle<Text> label, int64_t from, int64_t to, float seconds) {
    return Count<int64_t>(label, from, to, seconds, [](int64_t value) { return std::to_string(value); });
}

Tween TweenEx::TweenTextDouble(Handle<Text> label, double from, double to, float seconds, Converter<double> convert) {
    return Count(label, from, to, seconds, std::move(convert));
}

Tween TweenEx::TweenTextDouble(Handle<Text> label, double from, double to, float seconds) {
    // Values on the way are not rounded, so the label can show many decimals while it counts.
    return Count<double>(label, from, to, seconds, [](double value) { return GeneralText(value); });
}

Tween TweenEx::TweenTextDoubleFormatter(Handle<Text> label, double from, double to, float seconds) {
    return TweenTextDoubleFormatted(label, from, to, seconds, "", "");
}

Tween TweenEx::TweenTextDoubleFormatted(Handle<Text> label, double from, double to, float seconds, std::string prefix,
                                        std::string possix) {
    return Count<double>(label, from, to, seconds,
                         [prefix = std::move(prefix), possix = std::move(possix)](double value) {
                             // The `#` places drop trailing zeros, so the text can change its
                             // length during the count: "1.5" may follow "1.49".
                             return prefix + CalcUtils::FormatNumberMoney(value, "0.##") + possix;
                         });
}

Tween TweenEx::TweenTextDoubleFormatted(Handle<Text> label, double from, double to, float seconds, double maxValue,
                                        std::string prefix, std::string possix) {
    return Count<double>(label, from, to, seconds,
                         [maxValue, prefix = std::move(prefix), possix = std::move(possix)](double value) {
                             // A double as second argument picks the overload that chooses
                             // decimals by a maximum. That maximum is the caller's and need not
                             // equal `to`.
                             return prefix + CalcUtils::FormatNumberMoney(value, maxValue) + possix;
                         });
}

}  // namespace tarnline
