#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

namespace tarnline {

/// Money as text. A value that is not finite shows, and reads, as 0.
struct CalcUtils {
    /// The standard label: "999", "1.23K", "1aa". From 1000 on it cuts, and never rounds up.
    static std::string FormatNumber(double value);
    /// For a counter that runs up to `max`, which chooses the decimals so that they do not flicker.
    static std::string FormatNumberMoney(double value, double max);
    /// With that pattern from 1000 on.
    static std::string FormatNumberMoney(double value, std::string_view format);

    /// The form in which money is stored.
    static std::string DoubleToString(double value);
    /// 0 for a text that is no number.
    static double StringToDouble(std::string_view doubleString);
    /// 0 also for no text at all. A template, so that a plain text never has two overloads to choose from.
    template <class Text>
        requires std::same_as<Text, std::optional<std::string>>
    static double StringToDouble(const Text& doubleString) {
        return doubleString ? StringToDouble(std::string_view(*doubleString)) : 0;
    }
    /// Nothing for a text that is no finite number, for a reader that must tell it from a stored 0.
    static std::optional<double> ParseDouble(std::string_view text);
};

}  // namespace tarnline
