#include "engine/render/FlatBatch.h"

#include <cstring>

#include "engine/render/Texture.h"

namespace engine {
namespace {

/// The side of the squares that the still pieces' patches are made of, in pixels.
constexpr float patchCell = 16;

/// Each step is undone by the word alone, so that two runs of words that differ in one word never mix alike. A product
/// carries a difference only upwards, so the high half is folded back down.
uint64_t Mixed(uint64_t hash, uint64_t word) {
    constexpr uint64_t prime = 0x100000001b3;
    const uint64_t mixed = (hash ^ word) * prime;
    return mixed ^ (mixed >> 32);
}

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

/// Round the rectangle, as its quad's two triangles take them.
std::array<Vec2, 4> CornersOf(const Rect& rect) {
    return {rect.min, Vec2(rect.min.x, rect.max.y), rect.max, Vec2(rect.max.x, rect.min.y)};
}

/// The two triangles of a quad whose corners go round it from `first`. One at a time: an insert of a list is slower,
/// for the few indices of a polygon.
void AddQuadIndices(std::vector<uint32_t>& indices, uint32_t first) {
    for (const uint32_t corner : {first, first + 1, first + 2, first, first + 2, first + 3}) indices.push_back(corner);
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
    for (const Vec2 corner : CornersOf(kept)) vertices.push_back({.position = Vec3(corner, z)});
    AddQuadIndices(coverIndices, first);
    coverLayers.push_back(layer);
}

void FlatBatch::Clear() {
    vertices.clear();
    indices.clear();
    runs.clear();
    coverIndices.clear();
    coverLayers.clear();
    pieces.clear();
    covers = stillCovers = movingCovers = stillPatches = opaquePatches = {};
    stillKey = 0;
    stillRunCount = 0;
    onScreen = false;
    layer = 0;
    EndRun();
    SetStyle({});
}

void FlatBatch::BeginScreen() {
    EndRun();
    onScreen = true;
    firstScreenIndex = static_cast<uint32_t>(indices.size());
}

void FlatBatch::EndScreen(Vec2 pictureSize) {
    EndRun();
    FindStillPieces();
    const size_t firstRun = runs.size();
    GatherPieces(true);
    stillRunCount = runs.size() - firstRun;
    GatherPieces(false);
    PlaceIndices(firstRun);
    AddPatches(pictureSize);
    GatherCovers();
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
    if (onScreen) {
        JoinPiece();
    } else {
        JoinRun();
    }
    const auto first = static_cast<uint32_t>(vertices.size());
    for (const FlatVertex& corner : corners) Push(corner);
    // One at a time, as for a quad.
    for (uint32_t i = 2; i < corners.size(); ++i) {
        for (const uint32_t corner : {first, first + i - 1, first + i}) indices.push_back(corner);
    }
    const auto added = static_cast<uint32_t>(indices.size());
    if (!onScreen) {
        runs.back().indexCount = added - runs.back().firstIndex;
        return;
    }
    Piece& piece = pieces.back();
    piece.indexCount = added - piece.firstIndex;
    for (const FlatVertex& corner : corners) {
        piece.extent.min = glm::min(piece.extent.min, Vec2(corner.position));
        piece.extent.max = glm::max(piece.extent.max, Vec2(corner.position));
    }
}

void FlatBatch::JoinRun() {
    if (runIsOpen && styleHasJoined) return;

    const auto takes = [&](const Run& run) { return !style.texture || !run.texture || run.texture == style.texture; };
    if (!runIsOpen || !takes(runs.back())) runs.push_back({.firstIndex = static_cast<uint32_t>(indices.size())});
    runIsOpen = styleHasJoined = true;

    Run& run = runs.back();
    run.hasField |= style.field.has_value();
    if (style.texture) run.texture = style.texture;
    stamp.mode = Mode(style.texture != nullptr);
}

void FlatBatch::JoinPiece() {
    if (styleHasJoined) return;
    styleHasJoined = true;
    pieces.push_back({.firstIndex = static_cast<uint32_t>(indices.size()),
                      .firstVertex = static_cast<uint32_t>(vertices.size()),
                      .texture = style.texture,
                      .hasField = style.field.has_value(),
                      .layer = layer});
    stamp.mode = Mode(style.texture != nullptr);
}

uint8_t FlatBatch::Mode(bool textured) const {
    return static_cast<uint8_t>((textured ? 0 : noTexture) + (style.blend == BlendMode::Additive ? additiveFlag : 0) +
                                (style.grey ? greyFlag : 0));
}

// Of what the piece's vertices and triangles are, but for their layer, which moves whenever a piece beneath it comes or
// goes; and of its texture as it is now. Four lanes keep the steps from waiting on one another.
uint64_t FlatBatch::LooksOf(const Piece& piece, uint32_t vertexEnd) const {
    struct Words {
        uint64_t place;
        /// The layer in its low half, the u in its high half.
        uint64_t layerAndU;
        uint64_t rest[2];
    };
    static_assert(sizeof(Words) == sizeof(PackedVertex) && offsetof(PackedVertex, uv) == 12);
    constexpr uint64_t withoutLayer = 0xffffffff00000000;
    std::array<uint64_t, 4> lanes = {0xcbf29ce484222325, 0x84222325cbf29ce4, 0x9ce484222325cbf2, 0x2325cbf29ce48422};
    for (uint32_t vertex = piece.firstVertex; vertex < vertexEnd; ++vertex) {
        Words words{};
        std::memcpy(&words, &vertices[vertex], sizeof(Words));
        lanes[0] = Mixed(lanes[0], words.place);
        lanes[1] = Mixed(lanes[1], words.layerAndU & withoutLayer);
        lanes[2] = Mixed(lanes[2], words.rest[0]);
        lanes[3] = Mixed(lanes[3], words.rest[1]);
    }
    const auto triangles = std::span(indices).subspan(piece.firstIndex, piece.indexCount);
    for (size_t corner = 0; corner < triangles.size(); ++corner) {
        uint64_t& lane = lanes[corner % lanes.size()];
        lane = Mixed(lane, triangles[corner] - piece.firstVertex);
    }
    uint64_t looks = Mixed(reinterpret_cast<uintptr_t>(piece.texture), piece.texture ? piece.texture->Revision() : 0);
    looks = Mixed(looks, vertexEnd - piece.firstVertex);
    for (const uint64_t lane : lanes) looks = Mixed(looks, lane);
    return looks;
}

// A piece is still when it looks as a piece of the last picture did, and no piece beneath it that it overlaps moves.
void FlatBatch::FindStillPieces() {
    stillKey = 0;
    moving.clear();
    for (size_t i = 0; i < pieces.size(); ++i) {
        Piece& piece = pieces[i];
        const uint32_t vertexEnd =
            i + 1 < pieces.size() ? pieces[i + 1].firstVertex : static_cast<uint32_t>(vertices.size());
        piece.looks = LooksOf(piece, vertexEnd);
        piece.still =
            std::ranges::binary_search(lastLooks, piece.looks) &&
            std::ranges::none_of(moving, [&](uint32_t below) { return Overlap(pieces[below].extent, piece.extent); });
        if (piece.still) {
            stillKey = Mixed(stillKey ? stillKey : 0xcbf29ce484222325, piece.looks);
        } else {
            moving.push_back(static_cast<uint32_t>(i));
        }
    }
    lastLooks.clear();
    for (const Piece& piece : pieces) lastLooks.push_back(piece.looks);
    std::ranges::sort(lastLooks);
}

// A piece joins the first run of its texture that comes after every run that holds a piece beneath it: in the run of
// such a piece if it has the same texture, since a run keeps the order of its pieces, and after it otherwise. Only the
// order of pieces that overlap shows in the picture. The still pieces are gathered first, and the rest after them:
// none of the rest lies beneath a still piece.
void FlatBatch::GatherPieces(bool still) {
    const size_t firstRun = runs.size();
    // The same still pieces gather as they did in the last picture.
    if (still && stillKey != 0 && stillKey == lastStill.key) {
        auto run = lastStill.pieceRuns.begin();
        for (Piece& piece : pieces) {
            if (piece.still) piece.run = firstRun + *run++;
        }
        runs.insert(runs.end(), lastStill.runs.begin(), lastStill.runs.end());
        return;
    }
    gathered.clear();
    for (size_t i = 0; i < pieces.size(); ++i) {
        Piece& piece = pieces[i];
        if (piece.still != still) continue;
        size_t earliest = firstRun;
        for (auto below = gathered.begin(); below != gathered.end() && earliest < runs.size(); ++below) {
            const Piece& under = pieces[*below];
            if (!Overlap(under.extent, piece.extent)) continue;
            earliest = std::max(earliest, under.run + (under.texture == piece.texture ? 0 : 1));
        }
        gathered.push_back(static_cast<uint32_t>(i));
        piece.run = earliest;
        while (piece.run < runs.size() && runs[piece.run].texture != piece.texture) ++piece.run;
        if (piece.run == runs.size()) runs.push_back({.texture = piece.texture});
        runs[piece.run].hasField |= piece.hasField;
    }
    if (!still) return;
    lastStill.key = stillKey;
    lastStill.runs.assign(runs.begin() + static_cast<ptrdiff_t>(firstRun), runs.end());
    lastStill.pieceRuns.clear();
    for (const Piece& piece : pieces) {
        if (piece.still) lastStill.pieceRuns.push_back(static_cast<uint32_t>(piece.run - firstRun));
    }
}

void FlatBatch::PlaceIndices(size_t firstRun) {
    added.assign(indices.begin() + firstScreenIndex, indices.end());
    auto next = indices.begin() + firstScreenIndex;
    for (size_t run = firstRun; run < runs.size(); ++run) {
        runs[run].firstIndex = static_cast<uint32_t>(next - indices.begin());
        for (const Piece& piece : pieces) {
            if (piece.run != run) continue;
            const auto from = added.begin() + (piece.firstIndex - firstScreenIndex);
            next = std::copy(from, from + piece.indexCount, next);
        }
        runs[run].indexCount = static_cast<uint32_t>(next - indices.begin()) - runs[run].firstIndex;
    }
}

// The same still pieces on a screen of the same size reach into the same squares, so those are found again only when
// either changes.
void FlatBatch::AddPatches(Vec2 pictureSize) {
    stillPatches = opaquePatches = {.firstIndex = static_cast<uint32_t>(indices.size())};
    if (stillKey == 0 || pictureSize.x <= 0 || pictureSize.y <= 0) return;
    if (lastPatches.key != stillKey || lastPatches.pictureSize != pictureSize) FindPatches(pictureSize);
    for (Run* patches : {&stillPatches, &opaquePatches}) {
        patches->firstIndex = static_cast<uint32_t>(indices.size());
        for (const Rect& rect : patches == &opaquePatches ? lastPatches.opaque : lastPatches.blended) {
            const auto first = static_cast<uint32_t>(vertices.size());
            for (const Vec2 place : CornersOf(rect)) {
                PackedVertex& corner = vertices.emplace_back();
                corner.position = Vec3(place, 0);
                corner.uv = place / pictureSize;
            }
            AddQuadIndices(indices, first);
        }
        patches->indexCount = static_cast<uint32_t>(indices.size()) - patches->firstIndex;
    }
}

// Squares of the screen that some still piece reaches into, joined along each row: apart, those that lie wholly within
// a still cover, which are opaque in the still picture.
void FlatBatch::FindPatches(Vec2 pictureSize) {
    enum Cell : uint8_t { untouched, reached, opaque };
    const IVec2 cells(glm::ceil(pictureSize / patchCell));
    patchCells.assign(static_cast<size_t>(cells.x) * cells.y, untouched);
    // A cover narrower than a square holds none of them, and has its low side beyond its high one.
    const auto fill = [&](IVec2 low, IVec2 high, Cell cell) {
        for (int y = low.y; y < high.y && low.x < high.x; ++y) {
            std::fill(patchCells.begin() + y * cells.x + low.x, patchCells.begin() + y * cells.x + high.x, cell);
        }
    };
    // In floats first: a place beyond what an int holds would not turn into one.
    const auto clamped = [&](Vec2 cell) { return IVec2(glm::clamp(cell, Vec2(0), Vec2(cells))); };
    IVec2 rows(cells.y, 0);
    for (const Piece& piece : pieces) {
        if (!piece.still) continue;
        const IVec2 low = clamped(glm::floor(piece.extent.min / patchCell));
        const IVec2 high = clamped(glm::ceil(piece.extent.max / patchCell));
        fill(low, high, reached);
        rows = {std::min(rows.x, low.y), std::max(rows.y, high.y)};
    }
    for (size_t quad = 0; quad < coverLayers.size(); ++quad) {
        if (!IsStillLayer(coverLayers[quad])) continue;
        const Vec3 low = vertices[coverIndices[quad * 6]].position;
        const Vec3 high = vertices[coverIndices[quad * 6 + 2]].position;
        fill(clamped(glm::ceil(Vec2(low) / patchCell)), clamped(glm::floor(Vec2(high) / patchCell)), opaque);
    }

    lastPatches.key = stillKey;
    lastPatches.pictureSize = pictureSize;
    for (const Cell wanted : {reached, opaque}) {
        std::vector<Rect>& found = wanted == opaque ? lastPatches.opaque : lastPatches.blended;
        found.clear();
        for (int y = rows.x; y < rows.y; ++y) {
            const auto row = patchCells.begin() + y * cells.x;
            for (int x = 0; x < cells.x; ++x) {
                if (row[x] != wanted) continue;
                const int start = x;
                while (x < cells.x && row[x] == wanted) ++x;
                found.push_back(
                    {Vec2(IVec2(start, y)) * patchCell, glm::min(Vec2(IVec2(x, y + 1)) * patchCell, pictureSize)});
            }
        }
    }
}

bool FlatBatch::IsStillLayer(int pieceLayer) const {
    const auto piece = std::ranges::lower_bound(pieces, pieceLayer, {}, &Piece::layer);
    return piece != pieces.end() && piece->layer == pieceLayer && piece->still;
}

// The still pieces' covers first, and then the rest.
void FlatBatch::GatherCovers() {
    const auto first = static_cast<uint32_t>(indices.size());
    for (bool still : {true, false}) {
        for (size_t quad = 0; quad < coverLayers.size(); ++quad) {
            if (IsStillLayer(coverLayers[quad]) != still) continue;
            const auto from = coverIndices.begin() + static_cast<ptrdiff_t>(quad * 6);
            indices.insert(indices.end(), from, from + 6);
        }
        if (still) stillCovers = {.firstIndex = first, .indexCount = static_cast<uint32_t>(indices.size()) - first};
    }
    covers = {.firstIndex = first, .indexCount = static_cast<uint32_t>(indices.size()) - first};
    movingCovers = {.firstIndex = first + stillCovers.indexCount,
                    .indexCount = covers.indexCount - stillCovers.indexCount};
}

void FlatBatch::Push(const FlatVertex& vertex) {
    PackedVertex& packed = vertices.emplace_back(stamp);
    packed.position = onScreen ? Vec3(Vec2(vertex.position), static_cast<float>(layer)) : vertex.position;
    packed.uv = vertex.uv;
    packed.color = Color32::From(vertex.color);
}

}  // namespace engine
