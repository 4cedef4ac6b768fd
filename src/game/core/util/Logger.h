/*
 * Takes log calls with mixed arguments and turns them into text. The public methods pick a `Kind`,
 * `Write` settles at compile time whether the first argument is the context, `ToText` converts the
 * other parts and `WriteLine` builds the line.
 */
#pragma once

#include "game/Prelude.h"
#include "game/core/text/NumberText.h"

namespace tarnline {

/// The game's log. The parts of a line are joined by "; ". An object given first is the line's context:
/// `Logger::Warning(this, "no gear", gear)`.
class Logger {
public:
    static inline PerRun<bool> logEnabled{true};

    static void Log(const auto&... parts) { Write(Kind::Plain, parts...); }
    static void LogSuccess(const auto&... parts) { Write(Kind::Success, parts...); }
    static void Warning(const auto&... parts) { Write(Kind::Warning, parts...); }
    static void Error(const auto&... parts) { Write(Kind::Error, parts...); }

private:
    enum class Kind { Plain, Success, Warning, Error };

    template <class First>
    static void Write(Kind kind, const First& first, const auto&... rest) {
        // Checked before the parts become text, so a disabled log skips that work. The arguments
        // themselves are still evaluated by the caller.
        if (!logEnabled) return;
        // The type decides and not the value, so an empty handle is a context too.
        if constexpr (std::convertible_to<First, Handle<const Object>>) {
            WriteLine(kind, Handle<const Object>(first), {ToText(rest)...});
        } else {
            WriteLine(kind, std::nullopt, {ToText(first), ToText(rest)...});
        }
    }

    template <class Part>
    static std::string ToText(const Part& part) {
        // Must come before the integral case, because bool is integral as well and would print as
        // 1 or 0. A char does land there: 'A' prints as 65.
        if constexpr (std::is_same_v<Part, bool>) {
            return std::string(BoolText(part));
        } else if constexpr (std::is_floating_point_v<Part>) {
            return GeneralText(part);
        } else if constexpr (std::is_integral_v<Part>) {
            return std::to_string(part);
        } else if constexpr (std::is_enum_v<Part>) {
            return std::string(EnumName(part));
        } else {
            return std::string(part);
        }
    }

    static void WriteLine(Kind kind, std::optional<Handle<const Object>> context,
                          std::initializer_list<std::string> parts);
};

}  // namespace tarnline
