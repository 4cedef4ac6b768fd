#pragma once

#include <string>
#include <vector>

#include "engine/render/FlatSource.h"
#include "engine/ui/text/TextBlock.h"

namespace engine {

/// Text and boxes over everything, for developers' displays. Each lasts for the frame in which it is asked for.
/// Rectangles and sizes are in pixels from the bottom left.
class Overlay : ScreenFlat {
public:
    static void Label(Rect box, std::string_view text, float size, Color color = Color::white,
                      Align align = Align::TopLeft);
    static void Box(Rect box, Color color);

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
    int DrawOrder() const override { return std::numeric_limits<int>::max(); }
    void Draw(FlatBatch& batch) override;

    /// Those past `count` are kept for their memory.
    std::vector<Item> items;
    size_t count = 0;
    int64_t frame = -1;
    TextBlock block;
};

}  // namespace engine
