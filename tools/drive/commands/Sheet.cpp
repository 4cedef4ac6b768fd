// Pictures already taken, laid out side by side on one, so that many scenes can be judged at a glance.

#include "drive/Sheet.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "drive/Vocabulary.h"

namespace tarnline::drive {
namespace {

engine::Bitmap ReadPicture(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw Failure(fmt::format("there is no picture {}", file.filename().string()));
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return engine::Bitmap::DecodePng(bytes.str(), file.string());
}

const Command sheet("sheet", [](Words& words) -> Action {
    const std::string name = words.Text("the sheet's name");
    SheetLayout layout;
    if (words.Take("columns")) layout.columns = static_cast<int>(words.Number("how many columns"));
    if (words.Take("width")) layout.tileWidth = static_cast<int>(words.Number("the width of a picture, in pixels"));
    if (layout.columns < 1 || layout.tileWidth < 1)
        words.Fail("a sheet needs a column and a width of a pixel at least");
    std::vector<std::string> pictures;
    while (!words.AtEnd()) pictures.push_back(words.Text("a picture's name"));
    if (pictures.empty()) words.FailExpecting("the names of the pictures to lay out");

    return [=](Driver& driver) {
        std::vector<engine::Bitmap> read;
        for (const std::string& picture : pictures)
            read.push_back(ReadPicture(driver.OutputFolder() / (picture + ".png")));
        const std::filesystem::path file = driver.OutputFolder() / (name + ".png");
        Tile(read, layout).SavePng(file);
        fmt::print("picture: {}\n", file.string());
    };
});

}  // namespace
}  // namespace tarnline::drive
