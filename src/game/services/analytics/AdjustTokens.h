#pragma once

#include "game/Prelude.h"

namespace tarnline {

struct Token {
    void Describe(Fields& fields) { fields("tokenName", tokenName)("token", token); }

    std::string tokenName;
    std::string token;
};

/// The attribution service's token for each event name that is to reach it.
class AdjustTokens : public UniqueAsset<AdjustTokens> {
public:
    static constexpr std::string_view resourcePath = "AdjustTokens";

    void Describe(Fields& fields) override { fields("_tokens", _tokens); }

    /// Of the first row with that name.
    std::optional<std::string> GetToken(std::string_view name) const;
    /// False also for a row whose token is empty.
    bool TryGetValue(std::string_view name, std::string& token) const;

    std::vector<Token> _tokens;
};

}  // namespace tarnline
