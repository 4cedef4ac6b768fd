#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "drive/Vocabulary.h"

namespace tarnline::drive {

/// A script that plays the game; see docs/journeys.md.
class Journey {
public:
    /// Reads the file and all that it includes. Throws a `JourneyError`.
    explicit Journey(const std::filesystem::path& file);
    /// Steps written in place, which leave the game running. They include from `folder`.
    Journey(const std::string& text, const std::filesystem::path& folder);

    /// Plays to the end; a journey from a file then quits the game. Throws a `Failure` that gives the file and the
    /// line.
    void Play(Driver& driver) const;

private:
    struct Step {
        /// "file:line: the line"
        std::string source;
        Action action;
    };

    void Read(const std::filesystem::path& file, std::vector<std::filesystem::path> includers);
    void ReadLines(std::istream& stream, const std::filesystem::path& file,
                   const std::vector<std::filesystem::path>& includers);

    std::vector<Step> steps;
};

}  // namespace tarnline::drive
