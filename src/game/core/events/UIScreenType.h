#pragma once

#include <string_view>

namespace tarnline {

/// Exactly one screen is current. `Null` is none at all, between the finish line and the result.
enum class UIScreenType {
    LOADING,
    MAIN,
    GAME,
    WIN,
    FAIL,
    SETTINGS,
    BONUS,
    GAMEDRAG,
    LEAGUEINFO,
    RACING,
    SHOP,
    DRAG,
    Null,
    SHOPOFFER,
    NOTIFICATION,
    LOADING_IN_GAME,
    DAILYREWARD,
    EVENTMAP_LEAGUES,
    SUBSCRIBE
};

/// `NULL` is a macro, so only the text has that spelling.
constexpr std::string_view RenamedMember(UIScreenType screen) {
    return screen == UIScreenType::Null ? "NULL" : "";
}

}  // namespace tarnline
