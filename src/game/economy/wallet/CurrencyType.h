#pragma once

namespace tarnline {

/// What the wallet holds.
enum class CurrencyType { MONEY, GOLD, TICKET, NOS };

}  // namespace tarnline
