/*
 * Finds an event name's token by a linear search that needs an exact match.
 */
#include "game/services/analytics/AdjustTokens.h"

namespace tarnline {

CONTENT_TYPE(AdjustTokens);

std::optional<std::string> AdjustTokens::GetToken(std::string_view name) const {
    const auto row = std::ranges::find(_tokens, name, &Token::tokenName);
    return row == _tokens.end() ? std::nullopt : std::optional(row->token);
}

// `token` is overwritten on failure too, with an empty text.
bool AdjustTokens::TryGetValue(std::string_view name, std::string& token) const {
    token = GetToken(name).value_or("");
    return !token.empty();
}

}  // namespace tarnline
