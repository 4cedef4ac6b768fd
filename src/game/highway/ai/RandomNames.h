#pragma once

#include <array>
#include <string_view>

namespace tarnline::UI::Concretes::Leaderboard {

/// The first names that the rivals wear on their tags.
class RandomNames {
public:
    static constexpr size_t count = 268;
    static const std::array<std::string_view, count> names;

    /// Any of them, each as likely.
    static std::string_view GetRandomName();
};

}  // namespace tarnline::UI::Concretes::Leaderboard
