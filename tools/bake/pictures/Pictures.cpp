#include "bake/pictures/Pictures.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bake/Files.h"
#include "bake/pictures/Easel.h"
#include "bake/pictures/Portraits.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

/// Pixel for pixel on a phone 1200 pixels wide.
constexpr float spriteScale = 1.5f;
constexpr float textureScale = 1;
/// Pixels around each sprite. With cells that start on multiples of it, the first mipmaps mix no two sprites.
constexpr int padding = 4;
constexpr int smallestSide = 64;
/// What every OpenGL ES 3 device can load.
constexpr int largestSide = 2048;

/// A sprite with its padding, and its place in the atlas.
struct Cell {
    std::string name;
    Drawing drawing;
    int left = 0;
    int top = 0;

    static int Padded(int side) { return (side + padding - 1) / padding * padding + 2 * padding; }
    int Width() const { return Padded(drawing.picture.width); }
    int Height() const { return Padded(drawing.picture.height); }
};

/// Lays each cell as high as it can go against the skyline of those before it. Returns the height used.
int Pack(std::vector<Cell>& cells, int width) {
    std::vector<int> skyline(width);
    for (Cell& cell : cells) {
        cell.top = std::numeric_limits<int>::max();
        if (cell.Width() > width) return cell.top;
        for (int left = 0; left + cell.Width() <= width; left += padding) {
            const int top = *std::max_element(skyline.begin() + left, skyline.begin() + left + cell.Width());
            if (top < cell.top) std::tie(cell.left, cell.top) = std::pair(left, top);
        }
        std::fill_n(skyline.begin() + cell.left, cell.Width(), cell.top + cell.Height());
    }
    return *std::max_element(skyline.begin(), skyline.end());
}

/// Places the cells, and returns a blank sheet just large enough for them.
Picture LayOut(std::vector<Cell>& cells, const fs::path& folder) {
    std::stable_sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) { return a.Height() > b.Height(); });
    for (int side = smallestSide; side <= largestSide; side *= 2) {
        const int height = Pack(cells, side);
        if (height <= side) return Picture(side, std::max(height, smallestSide));
    }
    throw std::runtime_error(
        fmt::format("{0}: does not fit in {1}x{1} pixels; lower a data-scale or start another atlas", folder.string(),
                    largestSide));
}

/// The padding repeats the sprite's edge, so that a stretched solid stays solid to its last pixel.
void Paste(const Cell& cell, Picture& sheet) {
    const Picture& picture = cell.drawing.picture;
    for (int y = 0; y < cell.Height(); ++y) {
        for (int x = 0; x < cell.Width(); ++x) {
            sheet.At(cell.left + x, cell.top + y) = picture.At(std::clamp(x - padding, 0, picture.width - 1),
                                                               std::clamp(y - padding, 0, picture.height - 1));
        }
    }
}

/// Opaque in every pixel within the border, or in all of them without one: what the game draws beneath it is hidden.
bool IsSolidInside(const Drawing& drawing) {
    const auto [left, bottom, right, top] = drawing.border.value_or(std::array<int, 4>{});
    const Picture& picture = drawing.picture;
    for (int y = top; y < picture.height - bottom; ++y) {
        for (int x = left; x < picture.width - right; ++x) {
            if (picture.At(x, y).a < 255) return false;
        }
    }
    return left + right < picture.width && top + bottom < picture.height;
}

nlohmann::json Describe(const Cell& cell) {
    const Drawing& drawing = cell.drawing;
    nlohmann::json sprite = {
        {"rect", {cell.left + padding, cell.top + padding, drawing.picture.width, drawing.picture.height}},
        {"pixelsPerUnit", drawing.pixelsPerUnit}};
    if (drawing.border) sprite["border"] = *drawing.border;
    if (IsSolidInside(drawing)) sprite["solid"] = true;
    return sprite;
}

std::vector<Cell> DrawCells(const Folders& folders, const std::vector<fs::path>& files) {
    const Easel easel(folders);
    std::vector<Cell> cells;
    const auto add = [&](const fs::path& file, const std::string& name, Drawing drawing) {
        if (std::any_of(cells.begin(), cells.end(), [&](const Cell& cell) { return cell.name == name; })) {
            throw std::runtime_error(fmt::format("{}: the atlas already has a '{}'", file.string(), name));
        }
        cells.push_back({name, std::move(drawing)});
    };
    for (const fs::path& file : files) {
        if (file.extension() == ".svg") {
            add(file, file.stem(), easel.Draw(file, spriteScale));
        } else {
            for (auto& [name, drawing] : DrawPortraits(file, folders, spriteScale)) add(file, name, std::move(drawing));
        }
    }
    return cells;
}

Job AtlasJob(const Folders& folders, const fs::path& folder) {
    const std::vector<fs::path> portraits = FilesBelow(folder, ".yaml");
    std::vector<fs::path> files = FilesBelow(folder, ".svg");
    files.insert(files.end(), portraits.begin(), portraits.end());
    const fs::path png = BakedPath(folder, folder.parent_path(), folders.assets / "atlases", ".png");
    const fs::path json = fs::path(png).replace_extension(".json");
    std::vector<fs::path> inputs = Easel::Inputs(folders);
    inputs.insert(inputs.end(), files.begin(), files.end());
    if (!portraits.empty()) std::ranges::copy(PortraitInputs(folders), std::back_inserter(inputs));
    return {inputs, {png, json}, [=] {
                std::vector<Cell> cells = DrawCells(folders, files);
                Picture sheet = LayOut(cells, folder);
                nlohmann::json sprites = nlohmann::json::object();
                for (const Cell& cell : cells) {
                    Paste(cell, sheet);
                    sprites[cell.name] = Describe(cell);
                }
                WritePng(sheet, png);
                WriteFile(json, nlohmann::json{{"sprites", sprites}}.dump());
            }};
}

}  // namespace

std::vector<Job> PlanAtlases(const Folders& folders) {
    std::vector<Job> jobs;
    for (const fs::path& folder : FoldersIn(folders.art / "pictures")) jobs.push_back(AtlasJob(folders, folder));
    return jobs;
}

std::vector<Job> PlanIcons(const Folders& folders) {
    // The sizes that a desktop's menus, docks and launchers ask for most.
    constexpr int sizes[] = {32, 48, 64, 128, 256, 512};
    const fs::path folder = folders.art / "icon";
    std::vector<Job> jobs;
    for (const fs::path& file : FilesBelow(folder, ".svg")) {
        const fs::path svg = BakedPath(file, folder, folders.assets / "icons", ".svg");
        std::vector<fs::path> outputs = {svg};
        for (int size : sizes) outputs.push_back(fs::path(svg).replace_extension(fmt::format("{}.png", size)));
        std::vector<fs::path> inputs = Easel::Inputs(folders);
        inputs.push_back(file);
        jobs.push_back({inputs, outputs, [=] {
                            const Easel easel(folders);
                            WriteFile(svg, easel.Flatten(file));
                            // Drawn anew for each size, so that no size is a blurred copy of another.
                            const int units = easel.Draw(file, 1).picture.width;
                            for (size_t i = 0; i < std::size(sizes); ++i) {
                                const float scale = static_cast<float>(sizes[i]) / static_cast<float>(units);
                                WritePng(easel.Draw(file, scale).picture, outputs[i + 1]);
                            }
                        }});
    }
    return jobs;
}

std::vector<Job> PlanTextures(const Folders& folders) {
    const fs::path folder = folders.art / "textures";
    std::vector<Job> jobs;
    for (const fs::path& file : FilesBelow(folder, ".svg")) {
        const fs::path png = BakedPath(file, folder, folders.assets / "textures", ".png");
        std::vector<fs::path> inputs = Easel::Inputs(folders);
        inputs.push_back(file);
        jobs.push_back({inputs, {png}, [=] { WritePng(Easel(folders).Draw(file, textureScale).picture, png); }});
    }
    return jobs;
}

}  // namespace bake
