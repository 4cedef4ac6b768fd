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

    /// Plays to the end and quits the game. Throws a `Failure` that gives the file and the line.
    void Play(Driver& driver) const;

private:
    struct Step {
        /// "file:line: the line"
        std::string source;
        Action action;
    };

    void Read(const std::filesystem::path& file, std::vector<std::filesystem::path> includers);

    std::vector<Step> steps;
};

}  // namespace tarnline::drive
