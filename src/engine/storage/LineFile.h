#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace engine {

/// A file that grows by lines, written by a thread of its own so that no frame waits for the disk.
///
/// When it is full it becomes "<name>.old", in place of the one before, so the two together never hold more than twice
/// `mostBytes`. A line that cannot be written, or that finds the disk `mostBytes` behind, is lost.
class LineFile {
public:
    LineFile(std::filesystem::path path, size_t mostBytes);
    /// Writes what is left.
    ~LineFile();

    /// `line` holds no line break.
    void Append(std::string_view line);
    /// Waits until all lines so far are in the file.
    void Flush();

private:
    void Work();
    bool Write(const std::string& lines) const;

    const std::filesystem::path path;
    const size_t mostBytes;

    std::mutex mutex;
    std::condition_variable changed;
    std::string waiting;
    bool writing = false;
    bool closing = false;
    std::thread writer;
};

}  // namespace engine
