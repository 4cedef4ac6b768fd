#include "engine/render/FlatBatch.h"

namespace engine {
namespace {

/// A triangle after it has been cut: each side of a rectangle adds one corner at most.
struct Polygon {
    std::array<FlatVertex, 8> corners;
    size_t count = 0;

    void Add(const FlatVertex& corner) {
        if (count < corners.size()) corners[count++] = corner;
    }
};

FlatVertex Between(const FlatVertex& a, const FlatVertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
}

/// What lies above `limit` along the axis, or with a `side` of -1 below it.
Polygon Cut(const Polygon& polygon, int axis, float limit, float side) {
    Polygon kept;
    for (size_t i = 0; i < polygon.count; ++i) {
        const FlatVertex& from = polygon.corners[i];
        const FlatVertex& to = polygon.corners[(i + 1) % polygon.count];
        const float fromInside = (from.position[axis] - limit) * side;
        const float toInside = (to.position[axis] - limit) * side;
        if (fromInside >= 0) kept.Add(from);
        if ((fromInside >= 0) != (toInside >= 0)) kept.Add(Between(from, to, fromInside / (fromInside - toInside)));
    }
    return kept;
}

Rect ExtentOf(std::span<const FlatVertex> corners) {
    Bounds bounds;
    for (const FlatVertex& corner : corners) bounds.Include(corner.position);
    return {bounds.min, bounds.max};
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

std::array<uint8_t, 3> Pack(const DistanceField& field) {
    // A level of 0 would mark a picture, and would also fill the glyph's whole quad.
    constexpr float lowestLevel = 0.02f;
    const float edge = std::max(0.5f - field.dilation, lowestLevel);
    const Color32 bytes = Color32::From({edge, std::max(edge - field.outlineWidth, lowestLevel), field.softness});
    return {bytes.r, bytes.g, bytes.b};
}

}  // namespace

void FlatBatch::SetStyle(const FlatStyle& newStyle) {
    style = newStyle;
    stamp = {};
    if (style.field) {
        stamp.field = Pack(*style.field);
        stamp.outlineColor = Color32::From(style.field->outlineWidth > 0 ? style.field->outlineColor : Color::clear);
    }
    styleHasJoined = false;
    if (onScreen) ++layer;
}

void FlatBatch::AddQuad(const std::array<FlatVertex, 4>& corners) {
    AddPolygon(corners);
}

void FlatBatch::AddTriangle(const FlatVertex& a, const FlatVertex& b, const FlatVertex& c) {
    AddPolygon(std::array{a, b, c});
}

void FlatBatch::AddTriangles(std::span<const FlatVertex> points, std::span<const uint16_t> triangles) {
    if (std::ranges::any_of(triangles, [&](uint16_t index) { return index >= points.size(); })) {
        throw std::out_of_range("a triangle names a point that is not there");
    }
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        AddTriangle(points[triangles[i]], points[triangles[i + 1]], points[triangles[i + 2]]);
    }
}

void FlatBatch::AddCover(const Rect& rect) {
    if (!onScreen) return;
    const Rect kept = style.clip ? Intersection(rect, *style.clip) : rect;
    if (kept.Size().x <= 0 || kept.Size().y <= 0) return;

    const auto first = static_cast<uint32_t>(vertices.size());
    const auto z = static_cast<float>(layer);
    for (const Vec2 corner : {kept.min, Vec2(kept.min.x, kept.max.y), kept.max, Vec2(kept.max.x, kept.min.y)}) {
        vertices.push_back({.position = Vec3(corner, z)});
    }
    coverIndices.insert(coverIndices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void FlatBatch::Clear() {
    vertices.clear();
    indices.clear();
    runs.clear();
    coverIndices.clear();
    covers = {};
    onScreen = false;
    layer = 0;
    EndRun();
    SetStyle({});
}

void FlatBatch::BeginScreen() {
    EndRun();
    onScreen = true;
}

void FlatBatch::EndScreen() {
    EndRun();
    covers = {.firstIndex = static_cast<uint32_t>(indices.size()),
              .indexCount = static_cast<uint32_t>(coverIndices.size())};
    indices.insert(indices.end(), coverIndices.begin(), coverIndices.end());
}

void FlatBatch::AddPolygon(std::span<const FlatVertex> corners) {
    if (std::ranges::all_of(corners, [](const FlatVertex& corner) { return corner.color.a <= 0; })) return;
    if (!style.clip) return AddFan(corners);

    const Rect& clip = *style.clip;
    const Rect extent = ExtentOf(corners);
    if (clip.Contains(extent.min) && clip.Contains(extent.max)) return AddFan(corners);
    if (!Overlap(clip, extent)) return;

    for (size_t i = 2; i < corners.size(); ++i) {
        Polygon polygon{{corners[0], corners[i - 1], corners[i]}, 3};
        for (int axis : {0, 1}) polygon = Cut(Cut(polygon, axis, clip.min[axis], 1), axis, clip.max[axis], -1);
        if (polygon.count >= 3) AddFan(std::span(polygon.corners).first(polygon.count));
    }
}

void FlatBatch::AddFan(std::span<const FlatVertex> corners) {
    JoinRun();
    const auto first = static_cast<uint32_t>(vertices.size());
    for (const FlatVertex& corner : corners) Push(corner);
    for (uint32_t i = 2; i < corners.size(); ++i) indices.insert(indices.end(), {first, first + i - 1, first + i});
    runs.back().indexCount = static_cast<uint32_t>(indices.size()) - runs.back().firstIndex;
}

void FlatBatch::JoinRun() {
    if (runIsOpen && styleHasJoined) return;

    // A texture takes the place that it has already, or else the first free one.
    const auto placeIn = [&](const Run& run) {
        const auto used = std::span(run.textures).first(run.textureCount);
        return static_cast<int>(std::ranges::find(used, style.texture) - used.begin());
    };
    if (!runIsOpen || (style.texture && placeIn(runs.back()) == texturesPerRun)) {
        runs.push_back({.firstIndex = static_cast<uint32_t>(indices.size())});
    }
    runIsOpen = styleHasJoined = true;

    Run& run = runs.back();
    run.hasField |= style.field.has_value();
    stamp.mode = style.texture ? placeIn(run) : noTexture;
    if (style.texture && stamp.mode == run.textureCount) run.textures[run.textureCount++] = style.texture;
    if (style.blend == BlendMode::Additive) stamp.mode += additiveFlag;
    if (style.grey) stamp.mode += greyFlag;
}

void FlatBatch::Push(const FlatVertex& vertex) {
    PackedVertex& packed = vertices.emplace_back(stamp);
    packed.position = onScreen ? Vec3(Vec2(vertex.position), static_cast<float>(layer)) : vertex.position;
    packed.uv = vertex.uv;
    packed.color = Color32::From(vertex.color);
}

}  // namespace engine
