#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace tarnline::drive {

/// A program of the build, run in a process of its own so that it can crash, hang or be killed for real.
struct ChildSetup {
    /// The program's name beside this one, and its arguments.
    std::vector<std::string> words;
    /// Takes both its outputs.
    std::filesystem::path log;
    /// No file may grow, as on a full disk. The signal that would end the writer is ignored, as a phone's is. The
    /// outputs then reach the log through a pipe, which knows no such limit.
    bool diskFull = false;
    /// Runs as nobody when this process is root, whom no folder's permissions stop.
    bool unprivileged = false;
    /// "NAME=value", on top of this process's own.
    std::vector<std::string> environment;
};

/// The program of that name in the folder of this one.
std::filesystem::path ProgramBeside(std::string_view name);

pid_t Launch(const ChildSetup& setup);

/// How a child ended: with a status as `waitpid` gives it, or not within the limit, when it has been killed.
struct Ending {
    std::optional<int> status;

    bool Exited() const;
    int ExitCode() const;
    /// The signal that ended it, 0 for none.
    int Signal() const;
};
/// Also waits for the log.
Ending Await(pid_t child, std::chrono::duration<double> limit);

/// Waits for the last of the outputs of a child that has ended to reach its log.
void FinishLog(pid_t child);

}  // namespace tarnline::drive
