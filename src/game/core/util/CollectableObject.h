#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// The picture of what the runner collects.
class CollectableObject : public Asset {
public:
    void Describe(Fields& fields) override;

    Handle<Sprite> collectableSprite;
};

}  // namespace tarnline
