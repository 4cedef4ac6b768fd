/*
 * Checks how an alert's text is broken into lines of a given width, from a table of texts and
 * results.
 */
#include <gtest/gtest.h>

#include "engine/platform/Window.h"

namespace engine {
namespace {

TEST(Alert, ItsLinesBreakAtSpacesThenAfterTheSlashesOfAPathThenAnywhereAndCountCharactersNotBytes) {
    struct Case {
        const char* text;
        size_t columns;
        const char* lines;
    };
    // At 4 columns, "abcdefghij" has no space or slash and is cut into 4, 4 and 2 letters. "ééééé"
    // is ten bytes but five characters, so 2 columns give three lines.
    const Case cases[] = {
        {"The game cannot start: another copy of the game is already running on /home/someone/.local/share/tarnline.",
         40,
         "The game cannot start: another copy of\nthe game is already running on "
         "/home/\nsomeone/.local/share/tarnline."},
        {"ab abcdefghij", 4, "ab\nabcd\nefgh\nij"},
        {"één twee\ndrie  vier\n", 8, "één twee\ndrie\nvier\n"},
        {"ééééé", 2, "éé\néé\né"},
        {"", 10, ""},
    };
    for (const Case& wrapped : cases) EXPECT_EQ(WrapLines(wrapped.text, wrapped.columns), wrapped.lines);
}

}  // namespace
}  // namespace engine
