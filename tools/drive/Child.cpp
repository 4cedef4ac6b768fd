/*
 * Starts programs from this one's own folder with fork and exec, waits for them up to a limit, and
 * gathers their outputs in a log. A child normally writes to its log directly; one on a "full
 * disk" writes to a pipe, which a thread of this process copies to the log. Each such thread is
 * kept under its child's id until it is joined, so a child that is not awaited here needs a call
 * to finish its log once it has ended.
 */
#include "drive/Child.h"

#include <array>
#include <csignal>
#include <fstream>
#include <map>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "drive/Driver.h"

extern char** environ;

namespace tarnline::drive {

namespace fs = std::filesystem;

namespace {

constexpr uid_t nobody = 65534;
constexpr auto pollInterval = std::chrono::milliseconds(5);

/// Those that copy a child's outputs from a pipe to its log, by child.
std::map<pid_t, std::thread> copiers;

void CopyToEnd(int from, const fs::path& log) {
    std::ofstream to(log, std::ios::binary | std::ios::trunc);
    std::array<char, 4096> buffer;
    // Ends only when no process holds the pipe's writing end any more, or when a read fails.
    for (ssize_t got; (got = read(from, buffer.data(), buffer.size())) > 0;) to.write(buffer.data(), got);
    close(from);
}

}  // namespace

fs::path ProgramBeside(std::string_view name) {
    return fs::read_symlink("/proc/self/exe").parent_path() / name;
}

pid_t Launch(const ChildSetup& setup) {
    std::vector<std::string> words = setup.words;
    words.front() = ProgramBeside(words.front()).string();
    std::vector<char*> argv;
    // These point into the strings, so the words must not change from here to the exec.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables = setup.environment;
    // Added after the setup's own, so that a lookup from the front, as getenv's, finds the setup's
    // value first.
    for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
    std::vector<char*> envp;
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);
    const std::string log = setup.log.string();
    const rlimit full{0, RLIM_INFINITY};

    std::array<int, 2> pipeEnds = {-1, -1};
    if (setup.diskFull && pipe2(pipeEnds.data(), O_CLOEXEC) != 0) throw Failure("cannot make a pipe");

    // Between the fork and the exec, only what is safe in a copy of a process with threads.
    const pid_t child = fork();
    if (child < 0) throw Failure("cannot start " + setup.words.front());
    if (child > 0) {
        if (setup.diskFull) {
            // If this copy stayed open, the copier would never see the end of the pipe, and
            // joining it would hang.
            close(pipeEnds[1]);
            copiers.emplace(child, std::thread(CopyToEnd, pipeEnds[0], setup.log));
        }
        return child;
    }

    // Opened before the change of user, so the log may lie where nobody could not write.
    const int output = setup.diskFull ? pipeEnds[1] : open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (output >= 0) {
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
    }
    // The group goes first: once the user is no longer root, it could not be changed.
    if (setup.unprivileged && geteuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0)) _exit(127);
    if (setup.diskFull) {
        // An ignored signal stays ignored through the exec, so a write past the limit returns an
        // error to the program instead of killing it.
        signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
    }
    execve(argv.front(), argv.data(), envp.data());
    _exit(127);
}

bool Ending::Exited() const {
    return status && WIFEXITED(*status);
}

int Ending::ExitCode() const {
    return Exited() ? WEXITSTATUS(*status) : -1;
}

int Ending::Signal() const {
    return status && WIFSIGNALED(*status) ? WTERMSIG(*status) : 0;
}

Ending Await(pid_t child, std::chrono::duration<double> limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    Ending ending;
    while (!ending.status && std::chrono::steady_clock::now() < deadline) {
        if (waitpid(child, &status, WNOHANG) == child) ending.status = status;
        std::this_thread::sleep_for(pollInterval);
    }
    // The status stays empty even though the killed child is reaped, which is how callers tell a
    // timeout from a crash.
    if (!ending.status) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    FinishLog(child);
    return ending;
}

// Does nothing for a child that writes to its log directly, or whose copier was already joined.
void FinishLog(pid_t child) {
    const auto copier = copiers.find(child);
    if (copier == copiers.end()) return;
    copier->second.join();
    copiers.erase(copier);
}

}  // namespace tarnline::drive
