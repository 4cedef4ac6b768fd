#include "engine/ui/Image.h"

#include "engine/assets/Fields.h"
#include "engine/render/FlatBatch.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

/// An outline is this many copies of the image, shifted all round.
constexpr int outlineCopies = 8;
/// How far a cover keeps inside the opaque part of an image, in pixels of the screen, for the filtering at its edge.
constexpr float coverMargin = 2;

/// Where a ray from the middle of the unit square leaves it. The angle runs clockwise from the top.
Vec2 SquareEdge(float degrees) {
    const Vec2 direction(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

Rect FittedInto(const Rect& rect, Vec2 shape, Vec2 pivot) {
    const Vec2 size = shape * std::min(rect.Size().x / shape.x, rect.Size().y / shape.y);
    const Vec2 corner = rect.min + (rect.Size() - size) * pivot;
    return {corner, corner + size};
}

/// The triangles of one image in one pair of colours.
struct Stamp {
    const Image& image;
    FlatBatch& batch;
    Mat4 matrix;
    Rect rect;
    Color top;
    Color bottom;

    void Draw() const {
        if (image.fill == Fill::Radial) return DrawSector();
        const Rect part = FilledPart();
        if (image.sprite && image.sprite->IsSliced()) return DrawSliced({At(part.min), At(part.max)});
        DrawCell({At(part.min), At(part.max)}, part);
    }

    Vec2 At(Vec2 fraction) const { return rect.min + rect.Size() * fraction; }

    FlatVertex Vertex(Vec2 point, Vec2 ofSprite) const {
        return {matrix * Vec4(point, 0, 1), image.sprite ? image.sprite->Uv(ofSprite) : Vec2(),
                Lerp(bottom, top, InverseLerp(rect.min.y, rect.max.y, point.y))};
    }

    /// In fractions of the rectangle.
    Rect FilledPart() const {
        Rect part{Vec2(0), Vec2(1)};
        if (image.fill == Fill::None) return part;
        const int axis = image.fill == Fill::Horizontal ? 0 : 1;
        if (image.fillReversed) {
            part.min[axis] = 1 - Clamp01(image.fillAmount);
        } else {
            part.max[axis] = Clamp01(image.fillAmount);
        }
        return part;
    }

    void DrawCell(const Rect& cell, const Rect& ofSprite) const {
        if (cell.Size().x <= 0 || cell.Size().y <= 0) return;
        batch.AddQuad(
            {Vertex(cell.min, ofSprite.min), Vertex({cell.min.x, cell.max.y}, {ofSprite.min.x, ofSprite.max.y}),
             Vertex(cell.max, ofSprite.max), Vertex({cell.max.x, cell.min.y}, {ofSprite.max.x, ofSprite.min.y})});
    }

    /// Where a sliced image is cut into its nine cells.
    std::array<Vec2, 4> Cuts(const Rect& area) const {
        const Sprite& sprite = *image.sprite;
        const Vec2 low(sprite.border.x, sprite.border.y);
        const Vec2 high(sprite.border.z, sprite.border.w);
        const Vec2 borders = glm::max(low + high, 1e-3f);
        // In a small rectangle the corners shrink evenly and so stay round. Only a short fill squeezes them.
        const Vec2 fitting = rect.Size() / borders;
        const Vec2 scale = glm::min(area.Size() / borders, std::min({image.borderScale, fitting.x, fitting.y}));
        return {area.min, area.min + low * scale, area.max - high * scale, area.max};
    }

    /// The part that is opaque all through, in the plane of the rectangle, if there is one.
    std::optional<Rect> SolidPart() const {
        if (image.fill != Fill::None || top.a < 1 || bottom.a < 1) return std::nullopt;
        if (!image.sprite) return rect;
        if (!image.sprite->solidInside) return std::nullopt;
        if (!image.sprite->IsSliced()) return rect;
        const std::array<Vec2, 4> cuts = Cuts(rect);
        return Rect{cuts[1], cuts[2]};
    }

    void DrawSliced(const Rect& area) const {
        const Sprite& sprite = *image.sprite;
        const Vec2 low(sprite.border.x, sprite.border.y);
        const Vec2 high(sprite.border.z, sprite.border.w);
        const std::array<Vec2, 4> cuts = Cuts(area);
        const Vec2 spriteCuts[] = {Vec2(0), low / sprite.size, 1.0f - high / sprite.size, Vec2(1)};
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                DrawCell({{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                         {{spriteCuts[x].x, spriteCuts[y].y}, {spriteCuts[x + 1].x, spriteCuts[y + 1].y}});
            }
        }
    }

    /// A fan with a spoke to each corner that the sweep passes.
    void DrawSector() const {
        const float sweep = 360 * Clamp01(image.fillAmount);
        float angle = Repeat(image.fillOrigin - (image.fillReversed ? sweep : 0), 360);
        const float end = angle + sweep;
        const auto vertex = [&](Vec2 fraction) { return Vertex(At(fraction), fraction); };
        for (float corner = 45; angle < end; corner += 90) {
            if (corner <= angle) continue;
            const float next = std::min(corner, end);
            batch.AddTriangle(vertex(Vec2(0.5f)), vertex(SquareEdge(angle)), vertex(SquareEdge(next)));
            angle = next;
        }
    }
};

}  // namespace

CONTENT_TYPE(Image);
CONTENT_TYPE(Outline);

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", sprite)("keepAspect", keepAspect)("borderScale", borderScale);
    fields("fill", fill)("fillAmount", fillAmount)("fillReversed", fillReversed)("fillOrigin", fillOrigin);
}

void Image::DrawOnCanvas(const CanvasPen& pen) {
    Rect rect = Rectangle().LocalRect();
    if (rect.Size().x <= 0 || rect.Size().y <= 0 || (fill != Fill::None && !(fillAmount > 0))) return;
    if (keepAspect && sprite && !sprite->IsSliced()) rect = FittedInto(rect, sprite->size, Rectangle().Pivot());

    pen.SetStyle({.texture = sprite ? sprite->texture.Get() : nullptr});
    const Mat4 matrix = pen.adjustment * transform->LocalToWorld();
    const Color top = color * pen.tint;

    if (const Handle<Outline> outline = GetComponent<Outline>(); outline && outline->IsEnabled()) {
        const Color rim = outline->color.WithAlpha(outline->color.a * top.a * top.a);  // The copies pile up.
        for (int copy = 0; copy < outlineCopies; ++copy) {
            const float angle = 2 * pi * static_cast<float>(copy) / outlineCopies;
            const Vec2 shift = Vec2(std::cos(angle), std::sin(angle)) * outline->width;
            Stamp{*this, pen.batch, matrix, {rect.min + shift, rect.max + shift}, rim, rim}.Draw();
        }
    }
    const Stamp stamp{*this, pen.batch, matrix, rect, top, top * bottomTint};
    stamp.Draw();
    // A cover needs a rectangle that stays one on the screen.
    const bool upright = matrix[0][1] == 0 && matrix[1][0] == 0 && matrix[0][0] > 0 && matrix[1][1] > 0;
    if (const std::optional<Rect> solid = stamp.SolidPart(); solid && upright) {
        const Vec2 low(matrix * Vec4(solid->min, 0, 1));
        const Vec2 high(matrix * Vec4(solid->max, 0, 1));
        pen.batch.AddCover({low + coverMargin, high - coverMargin});
    }
}

void Outline::Describe(Fields& fields) {
    fields("color", color)("width", width);
}

}  // namespace engine
