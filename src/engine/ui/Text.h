#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextBlock.h"

namespace engine {

/// A label, crisp at any size. It reads `<color=#ff8800>`, `<color=amber>` and `</color>`. The letters are set only
/// when they are drawn or measured.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }
    void Describe(Fields& fields) override;

    const std::string& GetText() const { return text; }
    /// Allocates only for a text that is longer than any before it.
    void SetText(std::string_view value);

    float FontSize() const { return format.size; }
    void SetFontSize(float size);

    /// The room that the text wants at its full size; when it wraps, within the rectangle's width.
    Vec2 PreferredSize();
    /// The text as it stands in the rectangle.
    const TextBlock& Block();

    TextEffects effects;

private:
    void OnEnable() override;
    void Arrange() override;
    void DrawOnCanvas(const CanvasPen& pen) override;
    void Changed();
    const TextBlock& BlockIn(Vec2 box, bool shrink);

    std::string text;
    TextFormat format;
    bool fitWidth = false;
    bool fitHeight = false;
    float maxWidth = infinity;

    TextBlock block;
    /// The box and the shrinking that `block` was set for; nothing when it is out of date.
    std::optional<std::pair<Vec2, bool>> blockSetFor;
};

}  // namespace engine
