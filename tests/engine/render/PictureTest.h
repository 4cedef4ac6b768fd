/*
 * Gives the picture tests a stage: an off-screen window, a mounted card model with an unlit
 * material, and helpers that write scene text, draw it and compare pixels. A test opens a stage,
 * calls Picture, and then reads either the bitmap or the draw list that the call has left filled.
 */
#pragma once

#include <unistd.h>

#include "ModelFixture.h"
#include "engine/assets/Files.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "support/EngineTest.h"

namespace engine {

inline void PrintTo(Color32 color, std::ostream* out) {
    *out << fmt::format("({}, {}, {})", color.r, color.g, color.b);
}

// Alpha is not compared. The tolerance takes up rounding in blending: 191 matches 188 to 194.
MATCHER_P3(IsColor, r, g, b, "") {
    constexpr int tolerance = 3;
    return std::max({std::abs(arg.r - r), std::abs(arg.g - g), std::abs(arg.b - b)}) <= tolerance;
}

// The bytes go through a real file, named by process id so that test processes running side by
// side do not overwrite each other's.
inline std::string EncodePng(const Bitmap& bitmap) {
    const std::filesystem::path folder = testing::TempDir();
    const std::string name = fmt::format("tarnline-picture-{}.png", getpid());
    bitmap.SavePng(folder / name);
    std::string bytes = Files(folder).Read(name);
    std::filesystem::remove(folder / name);
    return bytes;
}

/// Draws real frames of 100 by 100 pixels. The mesh "card" is a white, unlit square of side 2 that faces -z.
class PictureTest : public EngineTest {
protected:
    static constexpr IVec2 size{100, 100};
    static constexpr IVec2 middle{50, 50};

    PictureTest() {
        Screen::SetSize(size);
        Mount("models/card.glb", ModelFixture().Encode());
        // This file takes the place of the model's own orange material of the same name, so an
        // untinted card is plain white.
        Mount("content/materials/card.yaml", "shader: Unlit");
    }

    /// With a camera ten units behind the origin, where a unit is five pixels.
    void OpenStage(const std::string& objects) {
        OpenScene("- {name: Eye, tag: MainCamera, position: [0, 0, -10], components: {Camera: {fieldOfView: 90}}}\n" +
                  objects);
    }

    // An empty material leaves a trailing comma, which YAML allows in braces. The placing may not
    // be empty, as a comma follows it.
    static std::string Card(std::string_view name, std::string_view placing, std::string_view material = "") {
        return fmt::format(
            "- {{name: {}, {}, components: {{MeshRenderer: {{mesh: card, material: {{base: card, {}}}}}}}}}\n", name,
            placing, material);
    }

    // The list is built anew on each call, so changes made to the scene since the last picture are
    // seen.
    Bitmap Picture(int samples = 0) {
        list.Build(size);
        return graphics.Capture(list, samples);
    }

    Window window{{.title = "Test", .size = size, .offScreen = true}};
    Graphics graphics;
    DrawList list;
};

}  // namespace engine
