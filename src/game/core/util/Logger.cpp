/*
 * Puts one log line together from its kind, context and parts, and hands it to the engine's log.
 */
#include "game/core/util/Logger.h"

namespace tarnline {

void Logger::WriteLine(Kind kind, std::optional<Handle<const Object>> context,
                       std::initializer_list<std::string> parts) {
    // Indexed by `Kind`, so the rows must keep the order of that enum.
    constexpr std::pair<std::string_view, LogLevel> styles[] = {
        {"", LogLevel::Info},
        {"<color=green>☻</color>", LogLevel::Info},
        {"<color=yellow>⚠️</color>", LogLevel::Warning},
        {"<color=red><!></color>", LogLevel::Error},
    };
    const auto& [mark, level] = styles[static_cast<int>(kind)];
    // A context that is an empty handle still counts as one and shows as "NullObject".
    const std::string name = !context ? "" : *context ? (*context)->Name() : "NullObject";
    const std::string about = context ? fmt::format("[<color=lightblue>{}</color>]", name) : "";
    engine::Log::Write({level, fmt::format("{}{} : {}\n ", mark, about, fmt::join(parts, "; ")), name});
}

}  // namespace tarnline
