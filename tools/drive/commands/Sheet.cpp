// Pictures already taken, laid out side by side on one, so that many scenes can be judged at a glance.

#include "drive/Sheet.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "drive/Vocabulary.h"

namespace tarnline::drive {
namespace {

// Loads a whole PNG into memory and decodes it. The stream is binary so that no byte is translated
// on the way, and a file that cannot be opened ends the command with its name.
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
    // The options are looked for once, columns before width, and ahead of the pictures. Further
    // on, the same words would be taken as picture names.
    if (words.Take("columns")) layout.columns = static_cast<int>(words.Number("how many columns"));
    if (words.Take("width")) layout.tileWidth = static_cast<int>(words.Number("the width of a picture, in pixels"));
    if (layout.columns < 1 || layout.tileWidth < 1)
        words.Fail("a sheet needs a column and a width of a pixel at least");
    // A slash starts a new row.
    std::vector<std::vector<std::string>> groups{{}};
    // Each name joins the last group, so `a b / c` becomes one row of a and b and another of c.
    while (!words.AtEnd()) {
        if (words.Take("/")) {
            groups.emplace_back();
        } else {
            groups.back().push_back(words.Text("a picture's name"));
        }
    }
    // The list starts with one empty group, so having no names shows as all groups being empty. A
    // lone slash gives two empty groups and fails too.
    if (std::ranges::all_of(groups, &std::vector<std::string>::empty)) {
        words.FailExpecting("the names of the pictures to lay out");
    }

    return [name, layout, groups](Driver& driver) {
        // All pictures are decoded before the sheet is written, so a missing one leaves an earlier
        // sheet untouched.
        std::vector<std::vector<engine::Bitmap>> read;
        for (const std::vector<std::string>& group : groups) {
            // This reference holds for one turn of the loop; the next `emplace_back` may move the
            // rows.
            std::vector<engine::Bitmap>& row = read.emplace_back();
            for (const std::string& picture : group) {
                row.push_back(ReadPicture(driver.OutputFolder() / (picture + ".png")));
            }
        }
        const std::filesystem::path file = driver.OutputFolder() / (name + ".png");
        Tile(read, layout).SavePng(file);
        fmt::print("picture: {}\n", file.string());
    };
});

}  // namespace
}  // namespace tarnline::drive
