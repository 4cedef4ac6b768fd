/*
 * Checks on disk how LineFile splits its lines over two files, and that a JsonObject survives
 * being written as one line of JSON.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "engine/platform/Simulated.h"
#include "engine/storage/Json.h"
#include "engine/storage/LineFile.h"

namespace engine {
namespace {

std::string TextOf(const std::filesystem::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST(LineFile, KeepsTheNewestLinesWithinItsBound) {
    SimulatedDevice device;
    const std::filesystem::path path = device.Folder() / "lines";
    {
        // A line costs five bytes with its newline, so two fill the bound of 10. The fifth line
        // pushes cccc and dddd into lines.old in place of aaaa and bbbb. It gets no Flush, so
        // leaving the scope has to write it.
        LineFile file(path, 10);
        for (const char* line : {"aaaa", "bbbb", "cccc", "dddd"}) {
            file.Append(line);
            file.Flush();
        }
        file.Append("eeee");
    }
    EXPECT_EQ(TextOf(path), "eeee\n");
    EXPECT_EQ(TextOf(device.Folder() / "lines.old"), "cccc\ndddd\n");
}

TEST(Json, AnyTextStaysOnOneLineAndOnlyAnObjectIsRead) {
    const JsonObject object{{"a\"b", "two\nlines"}, {"none", {}}, {"count", int64_t{3}}};
    EXPECT_EQ(ToJson(object), R"({"a\"b":"two\nlines","none":null,"count":3})");
    EXPECT_EQ(ParseJsonObject(ToJson(object)), object);
    for (const char* text : {"", "[1]", "{\"a\": 1", "{} x"}) EXPECT_FALSE(ParseJsonObject(text)) << text;
}

}  // namespace
}  // namespace engine
