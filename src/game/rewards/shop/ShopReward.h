#pragma once

#include <vector>

namespace tarnline {

enum class ShopRewardType { GOLD, MONEY, PROFITX2 = 3, PROFITX5, TICKET = 6, NOS };

/// One thing that a product grants.
struct ShopReward {
    void Describe(auto& fields) { fields("type", type)("count", count); }

    ShopRewardType type = ShopRewardType::GOLD;
    /// For gold, tickets and nitro. Cash is always one league's worth.
    int count = 0;
};

using ShopRewards = std::vector<ShopReward>;

}  // namespace tarnline
