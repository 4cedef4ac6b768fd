#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Bitmap.h"

namespace engine {

class Texture;

enum class BlendMode { Opaque, Alpha, Additive };

struct FlatVertex {
    /// In the world; or on the screen, in pixels from the bottom left, where z is ignored.
    Vec3 position;
    Vec2 uv;
    Color color;
};

/// Reads the texture's alpha as a distance: 0.5 on the edge of a glyph, more inside. Widths are in units of that alpha.
/// The edge is one pixel soft at any size.
struct DistanceField {
    /// Its alpha is multiplied by the vertex's.
    Color outlineColor = Color::clear;
    /// How far the outline reaches beyond the fill.
    float outlineWidth = 0;
    /// Fattens the fill.
    float dilation = 0;
    /// Blurs the edges, for a shadow or a glow.
    float softness = 0;
};

struct FlatStyle {
    /// Null for plain colour.
    const Texture* texture = nullptr;
    /// Flat triangles always blend: `Opaque` counts as `Alpha`.
    BlendMode blend = BlendMode::Alpha;
    /// Cuts the triangles by their x and y. Meant for the screen.
    std::optional<Rect> clip = std::nullopt;
    std::optional<DistanceField> field = std::nullopt;
    /// Drains the colour from what is drawn.
    bool grey = false;
};

/// Collects the unlit, two-sided triangles of one picture, which are drawn in the order given: interface, text,
/// sprites, particles and trails. Each draw call samples one texture, or none, for a fragment pays for every texture
/// of its call. In the world a change of style begins a new call only where it brings another texture: what has none
/// joins the call before it. On the screen what does not overlap may be drawn out of the order given, so that the calls
/// stay few.
///
/// A batch remembers the screen of its last picture. A piece of the screen (what one setting of the style adds) that is
/// drawn as it was then, and overlaps no piece beneath it that is not still, is still: the still pieces may be drawn
/// once into a picture of their own and that picture laid under the rest of the screen, since nothing else lies
/// beneath them.
class FlatBatch {
public:
    /// Holds for all that is added from now on.
    void SetStyle(const FlatStyle& newStyle);

    /// The corners go round the quad.
    void AddQuad(const std::array<FlatVertex, 4>& corners);
    void AddTriangle(const FlatVertex& a, const FlatVertex& b, const FlatVertex& c);
    /// Three indices a triangle.
    void AddTriangles(std::span<const FlatVertex> points, std::span<const uint16_t> triangles);
    /// A rectangle of the screen, in pixels, that what has been added since the style was last set fills with opaque
    /// colour, so that nothing need be shaded beneath it. It is cut by the style's clip. Only the screen keeps it.
    void AddCover(const Rect& rect);

    // The rest is the renderer's side.

    struct PackedVertex {
        Vec3 position;
        Vec2 uv;
        Color32 color;
        Color32 outlineColor;
        /// The levels of the fill's edge and of the outline's, and the softness. All are 0 for a picture.
        std::array<uint8_t, 3> field;
        /// 0 where the run's texture is sampled, or `noTexture`; plus `additiveFlag` and `greyFlag`.
        uint8_t mode;
    };
    static constexpr uint8_t noTexture = 1;
    static constexpr uint8_t additiveFlag = 8;
    static constexpr uint8_t greyFlag = 16;

    /// One draw call.
    struct Run {
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
        /// Null if nothing in it is textured.
        const Texture* texture = nullptr;
        bool hasField = false;
    };

    /// Keeps the memory.
    void Clear();
    /// What is added next begins a new run.
    void EndRun() { runIsOpen = false; }
    /// What is added from now on is on the screen: each setting of the style begins a layer, whose number is the z of
    /// its vertices, and covers are kept.
    void BeginScreen();
    /// Gathers the screen's layers into runs, and puts the covers' triangles after all the runs. `pictureSize` is the
    /// screen's, in pixels.
    void EndScreen(Vec2 pictureSize);

    std::span<const PackedVertex> Vertices() const { return vertices; }
    std::span<const uint32_t> Indices() const { return indices; }
    std::span<const Run> Runs() const { return runs; }
    /// The covers' triangles, whose z is the layer of what they cover: those of the still pieces first.
    const Run& Covers() const { return covers; }
    const Run& StillCovers() const { return stillCovers; }
    const Run& MovingCovers() const { return movingCovers; }
    /// Names what the still pieces draw, by a hash of it all: equal keys, equal pictures, but for a chance of one in
    /// about 2^64. 0 when no piece is still.
    uint64_t StillKey() const { return stillKey; }
    /// How many of the screen's runs, the first of them, hold the still pieces.
    size_t StillRunCount() const { return stillRunCount; }
    /// Rectangles that hold all that the still pieces draw, at the screen's lowest layer. Their uv is their place on
    /// the screen, from 0 to 1.
    const Run& StillPatches() const { return stillPatches; }
    /// Those of the patches that lie within the still pieces' covers, which are opaque in the still picture.
    const Run& OpaquePatches() const { return opaquePatches; }
    /// How many layers the screen has.
    int ScreenLayers() const { return layer + 1; }

private:
    /// The triangles of one layer of the screen, until they are given a run.
    struct Piece {
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
        uint32_t firstVertex = 0;
        const Texture* texture = nullptr;
        bool hasField = false;
        int layer = 0;
        /// On the screen, in pixels. What does not meet it may be drawn before or after it.
        Rect extent{Vec2(infinity), Vec2(-infinity)};
        size_t run = 0;
        /// Of all that it draws but its layer.
        uint64_t looks = 0;
        bool still = false;
    };

    void AddPolygon(std::span<const FlatVertex> corners);
    void AddFan(std::span<const FlatVertex> corners);
    void JoinRun();
    void JoinPiece();
    /// Whether the style samples the run's texture, and its flags.
    uint8_t Mode(bool textured) const;
    void FindStillPieces();
    void GatherPieces(bool still);
    void PlaceIndices(size_t firstRun);
    void GatherCovers();
    void AddPatches(Vec2 pictureSize);
    void FindPatches(Vec2 pictureSize);
    bool IsStillLayer(int pieceLayer) const;
    uint64_t LooksOf(const Piece& piece, uint32_t vertexEnd) const;
    void Push(const FlatVertex& vertex);

    std::vector<PackedVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Run> runs;
    std::vector<uint32_t> coverIndices;
    /// The layer of each cover's quad.
    std::vector<int> coverLayers;
    Run covers;
    Run stillCovers;
    Run movingCovers;
    Run stillPatches;
    Run opaquePatches;
    uint64_t stillKey = 0;
    size_t stillRunCount = 0;
    /// Of the pieces of the last picture's screen, in order.
    std::vector<uint64_t> lastLooks;
    /// How the still pieces of the last picture were gathered: the runs, and each piece's run among them.
    struct {
        uint64_t key = 0;
        std::vector<Run> runs;
        std::vector<uint32_t> pieceRuns;
    } lastStill;
    /// Pieces by their place in `pieces`: those that move, and those gathered so far into runs.
    std::vector<uint32_t> moving;
    std::vector<uint32_t> gathered;
    /// Squares of the screen, row by row, that some still piece reaches into.
    std::vector<uint8_t> patchCells;
    /// The patches of the still pieces that `key` names, on a screen of `pictureSize`: those that blend, and those
    /// that lie within a still cover.
    struct {
        uint64_t key = 0;
        Vec2 pictureSize{};
        std::vector<Rect> blended;
        std::vector<Rect> opaque;
    } lastPatches;
    std::vector<Piece> pieces;
    /// The screen's indices in the order that they were added, while they are put in the order of the runs.
    std::vector<uint32_t> added;
    uint32_t firstScreenIndex = 0;
    FlatStyle style;
    /// What the style makes of every vertex.
    PackedVertex stamp = {};
    bool runIsOpen = false;
    bool styleHasJoined = false;
    bool onScreen = false;
    int layer = 0;
};

}  // namespace engine
