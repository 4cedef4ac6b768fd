/*
 * Plays each journey file on a new `Driver` and counts those that finish; one that throws is
 * printed as failed, and the next still gets its turn.
 */
#include "drive/Run.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "drive/Journey.h"

namespace tarnline::drive {
namespace {

void PictureTheFailure(Driver& driver, const std::filesystem::path& file) {
    if (!driver.IsRunning()) return;
    // An error here is only printed, as it would otherwise leave `Passes` and end the whole run.
    try {
        fmt::print(stderr, "  see {}\n", driver.TakePicture(file.stem().string() + "-failed").string());
    } catch (const std::exception& error) {
        fmt::print(stderr, "  no picture of it: {}\n", error.what());
    }
}

bool Passes(const DriverSetup& setup, const std::filesystem::path& file) {
    // Made outside the `try`, so that it is still alive for the picture when the journey throws.
    Driver driver(setup);
    try {
        Journey(file).Play(driver);
        return true;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        PictureTheFailure(driver, file);
        return false;
    }
}

}  // namespace

nlohmann::ordered_json RunJourneys(const DriverSetup& setup, std::span<const std::filesystem::path> files) {
    size_t passed = 0;
    for (const std::filesystem::path& file : files) {
        const bool passes = Passes(setup, file);
        fmt::print("{} {}\n", passes ? "passed" : "FAILED", file.string());
        passed += passes;
    }
    return {{"passed", passed}, {"failed", files.size() - passed}};
}

}  // namespace tarnline::drive
