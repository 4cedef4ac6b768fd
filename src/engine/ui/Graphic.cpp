/*
 * Names the fields that images and other graphics have in common.
 */
#include "engine/ui/Graphic.h"

#include "engine/assets/Fields.h"

namespace engine {

void Graphic::Describe(Fields& fields) {
    fields("color", color)("bottomTint", bottomTint)("raycastTarget", raycastTarget);
}

}  // namespace engine
