/*
 * Ties the sprite of a collectable to its field name in the asset.
 */
#include "game/core/util/CollectableObject.h"

#include "engine/render/Sprite.h"

namespace tarnline {

CONTENT_TYPE(CollectableObject);

void CollectableObject::Describe(Fields& fields) {
    fields("collectableSprite", collectableSprite);
}

}  // namespace tarnline
