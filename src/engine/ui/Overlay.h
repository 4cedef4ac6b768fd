#pragma once

#include <string>
#include <vector>

#include "engine/ui/text/TextBlock.h"

namespace engine {

/// Text and boxes over everything, for developers' displays. Each lasts for the frame in which it is asked for.
/// Rectangles and sizes are in pixels from the bottom left.
class Overlay {
public:
    static void Label(Rect box, std::string_view text, float size, Color color = Color::white,
                      Align align = Align::TopLeft);
    static void Box(Rect box, Color color);

    void Clear() { count = 0; }
    void Draw(const CanvasPen& pen);

private:
    /// A box has no size of type.
    struct Item {
        Rect box;
        Color color;
        std::string text;
        float size = 0;
        Align align = Align::TopLeft;
    };

    Item& Add(Rect box, Color color);

    /// Those past `count` are kept for their memory.
    std::vector<Item> items;
    size_t count = 0;
    TextBlock block;
};

}  // namespace engine
