/*
 * Collects the labels and boxes asked for during a frame and draws them in the order of the
 * requests. Items are reused from frame to frame, and only the first `count` of them are current.
 */
#include "engine/ui/Overlay.h"

#include "engine/scene/Time.h"

namespace engine {

void Overlay::Label(Rect box, std::string_view text, float size, Color color, Align align) {
    Item& item = Service<Overlay>().Add(box, color);
    item.text = text;
    item.size = size;
    item.align = align;
}

// The size of 0 marks the item as a box. Text left from an earlier label stays in it and is
// ignored.
void Overlay::Box(Rect box, Color color) {
    Service<Overlay>().Add(box, color).size = 0;
}

Overlay::Item& Overlay::Add(Rect box, Color color) {
    if (frame < 0) SetDrawn(true);
    // The first request of a new frame discards those of the frame before.
    if (std::exchange(frame, Time::Frame()) != Time::Frame()) count = 0;
    if (count == items.size()) items.emplace_back();
    Item& item = items[count++];
    item.box = box;
    item.color = color;
    return item;
}

void Overlay::Draw(FlatBatch& batch) {
    // Without a request in this frame, the items are stale.
    if (frame != Time::Frame()) return;
    for (const Item& item : std::span(items).first(count)) {
        if (item.size > 0) {
            block.Set(item.text, {.font = Font::Bold, .size = item.size, .align = item.align, .shrink = false}, {});
            block.Draw({batch}, Mat4(1), item.box, item.color, Color::white, {});
        } else {
            const auto corner = [&](float x, float y) { return FlatVertex{{x, y, 0}, {}, item.color}; };
            const auto [low, high] = item.box;
            batch.SetStyle({});
            batch.AddQuad({corner(low.x, low.y), corner(low.x, high.y), corner(high.x, high.y), corner(high.x, low.y)});
        }
    }
}

}  // namespace engine
