/*
 * The letters of a label are set lazily: a new text or size only marks `block` as out of date, and
 * the next measuring or drawing sets it again through BlockIn. Measuring asks for a box of
 * unlimited height without shrinking, drawing for the real rectangle, so the two can take the one
 * cached block from each other. With a fit option on, a change also requests an arrangement, in
 * which the label sizes its own rectangle.
 */
#include "engine/ui/Text.h"

#include "engine/assets/Fields.h"

namespace engine {

CONTENT_TYPE(Text);

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", text)("font", format.font)("size", format.size)("align", format.align)("wrap", format.wrap);
    fields("shrink", format.shrink)("minSize", format.minSize)("tabular", format.tabular);
    fields("lineSpacing", format.lineSpacing)("letterSpacing", format.letterSpacing);
    fields("outline", effects.outline)("outlineColor", effects.outlineColor);
    fields("shadow", effects.shadow)("shadowColor", effects.shadowColor);
    fields("fitWidth", fitWidth)("fitHeight", fitHeight)("maxWidth", maxWidth);
    fields.Check(format.size > 0 && format.minSize > 0, "size and minSize must be above 0");
    fields.Check(effects.outline >= 0 && effects.outline <= TextEffects::widestOutline,
                 "outline is in ems, from 0 to 0.16");
}

void Text::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    Changed();
}

void Text::SetFontSize(float size) {
    if (std::exchange(format.size, size) != size) Changed();
}

void Text::Changed() {
    blockSetFor.reset();
    if (fitWidth || fitHeight) RequestArrange();
}

Vec2 Text::PreferredSize() {
    const float width = fitWidth ? maxWidth : Rectangle().Size().x;
    return BlockIn({width, 0}, false).Size();
}

const TextBlock& Text::Block() {
    return BlockIn(Rectangle().Size(), format.shrink);
}

const TextBlock& Text::BlockIn(Vec2 box, bool shrink) {
    // An empty optional differs from every pair, so a reset leads here whatever the box.
    if (blockSetFor != std::pair(box, shrink)) {
        TextFormat wanted = format;
        wanted.shrink = shrink;
        block.Set(text, wanted, box);
        blockSetFor = {box, shrink};
    }
    return block;
}

void Text::OnEnable() {
    if (fitWidth || fitHeight) BecomeArranger();
}

void Text::Arrange() {
    if (!fitWidth && !fitHeight) return;
    const Vec2 size = Rectangle().Size();
    const Vec2 wanted = PreferredSize();
    // A text that doesn't wrap may measure wider than maxWidth, hence the cap. A side that isn't
    // fitted keeps its length.
    Rectangle().SetSize({fitWidth ? std::min(wanted.x, maxWidth) : size.x, fitHeight ? wanted.y : size.y});
}

void Text::DrawOnCanvas(const CanvasPen& pen) {
    Block().Draw(pen, transform->LocalToWorld(), Rectangle().LocalRect(), color, bottomTint, effects);
}

}  // namespace engine
