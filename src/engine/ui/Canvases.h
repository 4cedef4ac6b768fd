#pragma once

#include <vector>

#include "engine/ui/Canvas.h"

namespace engine {

/// The enabled canvases of the screen. A service.
class Canvases {
public:
    void Add(Canvas& canvas) { canvases.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(canvases, &canvas); }

    /// Fits them again when the screen has changed its size.
    void FollowScreen();
    GameObject* HitTest(Vec2 point) const;

private:
    /// In the order of their enabling, which settles equal sort orders.
    std::vector<Canvas*> canvases;
    IVec2 screenSize;
};

}  // namespace engine
