#pragma once

#include "engine/ui/Element.h"

namespace engine {

/// Clips the drawing and the touches of everything below to its rectangle. Only for canvases on the screen.
class RectMask : public Element {};

}  // namespace engine
