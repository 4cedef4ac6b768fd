/*
 * Lends and takes back `MoneyText` objects through the shared `ObjectPool`.
 */
#pragma once

#include "game/core/util/ObjectPool.h"
#include "game/economy/income/MoneyText.h"

namespace tarnline {

class MoneyTextSpawner : public ObjectPool<MoneyText> {};

}  // namespace tarnline
