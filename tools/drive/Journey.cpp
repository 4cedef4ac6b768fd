/*
 * Turns a script into one flat list of steps and plays them in order. The constructors do all the
 * reading: ReadLines parses line by line, and an include goes through Read, which adds the other
 * file's steps at that spot. A line that does not parse is therefore reported before any step is
 * played.
 */
#include "drive/Journey.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace tarnline::drive {

namespace fs = std::filesystem;

Journey::Journey(const fs::path& file) {
    Read(file, {});
    if (steps.empty()) throw JourneyError(file.string() + ":1: expected a command, found none");
    steps.push_back({file.string() + ": at the end", &Driver::Quit});
}

Journey::Journey(const std::string& text, const fs::path& folder) {
    std::istringstream stream(text);
    // The made-up file name appears in messages, and its parent is `folder`, so includes resolve
    // from there.
    ReadLines(stream, folder / "(steps)", {});
}

void Journey::Read(const fs::path& file, std::vector<fs::path> includers) {
    std::ifstream stream(file);
    if (!stream || !fs::is_regular_file(file)) throw JourneyError(file.string() + ": cannot be read");
    includers.push_back(fs::canonical(file));
    ReadLines(stream, file, includers);
}

void Journey::ReadLines(std::istream& stream, const fs::path& file, const std::vector<fs::path>& includers) {
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
        const std::string where = fmt::format("{}:{}", file.string(), ++number);
        Words words(line, where);
        if (words.AtEnd()) continue;

        if (words.Take("include")) {
            const fs::path included = file.parent_path() / words.Text("a file of steps");
            // This check comes first because `canonical` throws on a missing path, with an error
            // that would not name the line.
            if (!fs::is_regular_file(included)) words.Fail("expected a file at " + included.string());
            // Only the chain of includers counts: a file may be included twice side by side, but
            // if a includes b, b cannot include a. Read takes the chain by value, so branches do
            // not see each other.
            if (std::ranges::count(includers, fs::canonical(included))) words.Fail("the file includes itself");
            Read(included, includers);
        } else {
            steps.push_back({fmt::format("{}: {}", where, line), Command::Parse(words)});
        }
        words.RequireEnd();
    }
}

void Journey::Play(Driver& driver) const {
    for (const Step& step : steps) {
        try {
            step.action(driver);
        } catch (const std::exception& error) {
            throw Failure(fmt::format("{}\n  {}", step.source, error.what()));
        }
    }
}

}  // namespace tarnline::drive
