/*
 * Two libraries read the same font bytes: HarfBuzz turns a run of text into glyphs with their
 * places, and FreeType yields the curves of a glyph, which Flattener cuts into straight edges.
 * Because the file is shared, the glyph numbers from Shape are valid for Outline. Font units are
 * converted through `emsPerUnit`, set once in the constructor. Shape answers with a view of
 * `shaped`, which its next call overwrites, so a caller has to use the result before shaping
 * again.
 */
#include "engine/ui/text/Typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb-ot.h>

#include "engine/assets/Files.h"
#include "engine/scene/Service.h"

namespace engine {
namespace {

/// In ems. The tabular digits of the font itself differ a little in width, enough to make a timer shiver.
constexpr float digitWidth = 0.65f;

// A unique_ptr that frees its object with the given C function.
template <class T, auto release>
using Owned = std::unique_ptr<T, decltype([](T* object) { release(object); })>;

constexpr hb_feature_t Feature(hb_tag_t tag, bool on) {
    return {tag, on, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

/// Turns FreeType's curves into straight edges.
struct Flattener {
    static constexpr int edgesPerCurve = 10;

    static Flattener& Of(void* user) { return *static_cast<Flattener*>(user); }
    Vec2 Scaled(const FT_Vector* point) const { return Vec2(point->x, point->y) * scale; }

    void LineTo(Vec2 point) { edges.push_back({std::exchange(pen, point), point}); }

    void CubicTo(Vec2 first, Vec2 second, Vec2 end) {
        // LineTo moves the pen, and every step needs the curve's true start.
        const Vec2 start = pen;
        for (int i = 1; i < edgesPerCurve; ++i) {
            const float t = static_cast<float>(i) / edgesPerCurve;
            const float s = 1 - t;
            LineTo(s * s * s * start + 3 * s * t * (s * first + t * second) + t * t * t * end);
        }
        // The end is taken as given rather than computed, so the next piece starts exactly on it
        // and rounding opens no gap in the outline.
        LineTo(end);
    }

    // Starts a contour without an edge. FreeType leads each contour back to its start by itself,
    // so the edges form the closed outlines that DistanceMap needs. Returning 0 here and below
    // tells it to go on.
    static int Move(const FT_Vector* to, void* user) {
        Of(user).pen = Of(user).Scaled(to);
        return 0;
    }
    static int Line(const FT_Vector* to, void* user) {
        Of(user).LineTo(Of(user).Scaled(to));
        return 0;
    }
    static int Conic(const FT_Vector* control, const FT_Vector* to, void* user) {
        Flattener& self = Of(user);
        // A quadratic curve is also a cubic one whose control points lie two thirds of the way
        // from each end to the single control. On one axis, from 0 to 6 with the control at 3,
        // they are 2 and 4.
        const Vec2 pull = 2.0f * self.Scaled(control);
        self.CubicTo((self.pen + pull) / 3.0f, (self.Scaled(to) + pull) / 3.0f, self.Scaled(to));
        return 0;
    }
    static int Cubic(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
        Flattener& self = Of(user);
        self.CubicTo(self.Scaled(first), self.Scaled(second), self.Scaled(to));
        return 0;
    }

    float scale;
    Vec2 pen = {};
    std::vector<Edge> edges = {};
};

}  // namespace

struct Typeface::Libraries {
    /// Owns the face too.
    Owned<FT_LibraryRec_, FT_Done_FreeType> freeType;
    FT_Face face = nullptr;
    Owned<hb_font_t, hb_font_destroy> font;
    Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
};

Typeface::Typeface(const std::string& path) : Typeface(path, Service<Files>().Read(path)) {}

Typeface::Typeface(const std::string& path, std::string contents)
    : bytes(std::move(contents)), libraries(std::make_unique<Libraries>()) {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    // Handed over before the face is opened, so that the library is freed if the constructor
    // throws.
    libraries->freeType.reset(library);
    // Neither library copies the font: both read `bytes` in place, so it must stay unchanged as
    // long as they are in use.
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()), static_cast<FT_Long>(bytes.size()),
                           0, &libraries->face) != 0) {
        throw ContentError(path + ": the font is damaged");
    }

    const Owned<hb_blob_t, hb_blob_destroy> blob(
        hb_blob_create(bytes.data(), static_cast<unsigned>(bytes.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    // The blob and the face may go at the end of the constructor, as the font holds its own
    // reference to the face, and the face to the blob.
    const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
    libraries->font.reset(hb_font_create(face.get()));
    // A new HarfBuzz font is scaled to its units per em, so its positions are in font units: at
    // 2048 to the em, an advance of 1024 becomes 0.5.
    emsPerUnit = 1.0f / static_cast<float>(hb_face_get_upem(face.get()));

    hb_position_t height = 0;
    hb_ot_metrics_get_position_with_fallback(libraries->font.get(), HB_OT_METRICS_TAG_CAP_HEIGHT, &height);
    capHeight = static_cast<float>(height) * emsPerUnit;
}

// Defined here, where Libraries is complete, as its unique_ptr requires.
Typeface::~Typeface() = default;

std::span<const ShapedGlyph> Typeface::Shape(std::string_view utf8, bool tabularDigits) {
    hb_buffer_t* buffer = libraries->buffer.get();
    hb_buffer_clear_contents(buffer);
    // For UTF-8, HarfBuzz numbers the clusters by byte, which is why a cluster can serve as
    // `byteOffset` below.
    hb_buffer_add_utf8(buffer, utf8.data(), static_cast<int>(utf8.size()), 0, -1);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
    // Without contextual alternates, what is written is what shows: the font would make arrows and signs of it.
    const hb_feature_t features[] = {Feature(HB_TAG('c', 'a', 'l', 't'), false),
                                     Feature(HB_TAG('t', 'n', 'u', 'm'), tabularDigits)};
    hb_shape(libraries->font.get(), buffer, features, std::size(features));

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    shaped.clear();
    for (unsigned i = 0; i < count; ++i) {
        shaped.push_back({glyphs[i].codepoint, glyphs[i].cluster, static_cast<float>(places[i].x_advance) * emsPerUnit,
                          Vec2(places[i].x_offset, places[i].y_offset) * emsPerUnit});
        ShapedGlyph& glyph = shaped.back();
        if (tabularDigits && utf8[glyph.byteOffset] >= '0' && utf8[glyph.byteOffset] <= '9') {
            // The digit is centred in its fixed width: one that is 0.55 wide advances by 0.65 and
            // moves right by 0.05.
            glyph.offset.x += (digitWidth - std::exchange(glyph.advance, digitWidth)) / 2;
        }
    }
    return shaped;
}

std::vector<Edge> Typeface::Outline(uint32_t glyph, float unitsPerEm) const {
    // A glyph that can't be loaded gives no edges, just like a space, and Fonts then keeps an
    // empty picture for it. Without scaling, the points come in whole font units, and Flattener
    // does the only conversion: at 1000 units and 72 texels to the em, 500 becomes 36.
    if (FT_Load_Glyph(libraries->face, glyph, FT_LOAD_NO_SCALE) != 0) return {};
    Flattener flattener{emsPerUnit * unitsPerEm};
    const FT_Outline_Funcs steps{&Flattener::Move, &Flattener::Line, &Flattener::Conic, &Flattener::Cubic, 0, 0};
    FT_Outline_Decompose(&libraries->face->glyph->outline, &steps, &flattener);
    return std::move(flattener.edges);
}

}  // namespace engine
