/*
 * Turns an SVG file into pixels, or into plain SVG for other programs. The constructor loads the
 * palette and the shared shapes once, where those files exist, and each drawing uses them from
 * there. Draw runs in a fixed order: texts, flattening, rasterising, outline, then bleeding.
 * Lengths in the file are in units, and one scale turns them all into pixels.
 */
#include "bake/pictures/Easel.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include <SDL_image.h>
#include <fmt/format.h>

#include "bake/Files.h"
#include "bake/pictures/Surface.h"
#include "bake/pictures/SvgText.h"
#include "engine/assets/Data.h"
#include "engine/math/Color.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

// In pixels, after scaling.
constexpr float longestSide = 4096;

fs::path PalettePath(const Folders& folders) {
    return folders.content / "palette.yaml";
}

fs::path SharedPath(const Folders& folders) {
    return folders.art / "shared.svg";
}

SvgVariables ReadPalette(const fs::path& file) {
    SvgVariables palette;
    const engine::Data colors = engine::Data::Parse(ReadFile(file), file.string());
    for (const engine::Data& color : colors.Members()) palette[color.Key()] = color.Text();
    return palette;
}

/// The numbers in an attribute of the root; empty when it is absent.
template <std::size_t count>
std::optional<std::array<float, count>> Numbers(const SvgFile& svg, const char* name) {
    const pugi::xml_attribute attribute = svg.Root().attribute(name);
    if (!attribute) return std::nullopt;
    std::istringstream words(attribute.value());
    std::array<float, count> numbers{};
    for (float& number : numbers) words >> number;
    // Too few numbers leave the stream failed; one too many, or even a space after the last,
    // leaves it short of its end.
    if (!words || !words.eof()) svg.Fail(svg.Root(), fmt::format("{} takes {} number(s)", name, count));
    return numbers;
}

/// In units: the width and height attributes, or else those of the view box.
std::array<float, 2> SizeOf(const SvgFile& svg) {
    const std::array<float, 4> box = Numbers<4>(svg, "viewBox").value_or(std::array<float, 4>{});
    // Without these attributes and without a view box the size is 0, which Rasterise refuses.
    return {svg.Root().attribute("width").as_float(box[2]), svg.Root().attribute("height").as_float(box[3])};
}

Picture Rasterise(const SvgFile& svg, const std::string& flat, float scale) {
    const auto [width, height] = SizeOf(svg);
    // At a scale of 1.5 a drawing of 64 by 32 units passes as 96 by 48 pixels. Checking before the
    // load keeps a mistaken scale from asking for a huge surface.
    if (std::min(width, height) * scale < 1 || std::max(width, height) * scale > longestSide) {
        svg.Fail(svg.Root(), fmt::format("needs a viewBox that gives 1 to {} pixels each way", longestSide));
    }
    // The stream points into `flat` without copying it, so `flat` must outlive it. The loader
    // leaves it open, and the deleter closes it.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(flat.data(), static_cast<int>(flat.size())), SDL_RWclose);
    // A height of 0 lets the loader derive it from the width, which keeps the proportions.
    const Surface surface(IMG_LoadSizedSVG_RW(stream.get(), static_cast<int>(std::lround(width * scale)), 0));
    if (!surface) svg.Fail(svg.Root(), SDL_GetError());
    return ToPicture(*surface);
}

std::optional<std::array<int, 4>> BorderOf(const SvgFile& svg, const Picture& picture, float scale) {
    const auto units = Numbers<4>(svg, "data-border");
    if (!units) return std::nullopt;
    std::array<int, 4> border{};
    std::transform(units->begin(), units->end(), border.begin(),
                   [scale](float side) { return static_cast<int>(std::lround(side * scale)); });
    const auto [left, bottom, right, top] = border;
    // At least one pixel must remain between the borders: 10 units on both sides at a scale of 1.5
    // take 30 pixels, so the picture needs 31.
    if (left + right >= picture.width || bottom + top >= picture.height) {
        svg.Fail(svg.Root(), "data-border leaves no middle to stretch");
    }
    return border;
}

}  // namespace

std::vector<fs::path> Easel::Inputs(const Folders& folders) {
    std::vector<fs::path> inputs = {PalettePath(folders), SharedPath(folders)};
    // Both files are optional, and a job should not wait on one that does not exist.
    std::erase_if(inputs, [](const fs::path& file) { return !fs::exists(file); });
    return inputs;
}

Easel::Easel(const Folders& folders) : fonts(folders.fonts) {
    if (fs::exists(PalettePath(folders))) palette = ReadPalette(PalettePath(folders));
    if (fs::exists(SharedPath(folders))) shared.emplace(SharedPath(folders));
}

// A missing entry and one that is no hex colour fail alike.
Pixel Easel::Ink() const {
    const auto ink = palette.find("ink");
    const auto color = ink == palette.end() ? std::nullopt : engine::Color::FromHex(ink->second);
    if (!color) throw std::runtime_error("an outline needs the palette's colour 'ink'");
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(std::lround(channel * 255)); };
    return {byte(color->r), byte(color->g), byte(color->b), byte(color->a)};
}

std::string Easel::Flatten(const fs::path& file) const {
    const SvgFile svg(file);
    TraceTexts(svg, fonts);
    return svg.Flatten(shared ? &*shared : nullptr, palette);
}

Drawing Easel::Draw(const fs::path& file, float defaultScale) const {
    const SvgFile svg(file);
    TraceTexts(svg, fonts);
    // The file's own scale wins over the caller's.
    const float scale = Numbers<1>(svg, "data-scale").value_or(std::array{defaultScale})[0];
    Picture picture = Rasterise(svg, svg.Flatten(shared ? &*shared : nullptr, palette), scale);
    if (const auto outline = Numbers<2>(svg, "data-outline")) {
        const auto [width, drop] = *outline;
        // Ink would throw as well, but its message could not name the file.
        if (!palette.contains("ink")) svg.Fail(svg.Root(), "data-outline needs the palette's colour 'ink'");
        AddOutline(picture, Ink(), width * scale, drop * scale);
    }
    // Must follow the outline, which adds visible pixels and clears the colour of those that stay
    // invisible.
    Bleed(picture);
    const auto border = BorderOf(svg, picture, scale);
    return {std::move(picture), scale, border};
}

}  // namespace bake
