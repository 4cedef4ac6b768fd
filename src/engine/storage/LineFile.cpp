/*
 * Collects lines in memory and has one thread append them to the file in batches. Append signals
 * Work, which swaps the whole buffer out under the mutex and writes it with the mutex released.
 * The same condition variable tells Flush that a batch is done.
 */
#include "engine/storage/LineFile.h"

#include <fstream>

#include "engine/platform/Log.h"

namespace engine {

LineFile::LineFile(std::filesystem::path path, size_t mostBytes)
    : path(std::move(path)), mostBytes(mostBytes), writer([this] { Work(); }) {}

LineFile::~LineFile() {
    {
        const std::lock_guard lock(mutex);
        closing = true;
    }
    changed.notify_all();
    writer.join();
}

void LineFile::Append(std::string_view line) {
    {
        const std::lock_guard lock(mutex);
        // The comparison leaves room for the line break: with a limit of 100 and 90 waiting, 9
        // more bytes fit and 10 are dropped.
        if (waiting.size() + line.size() >= mostBytes) return;
        waiting.append(line).push_back('\n');
    }
    changed.notify_all();
}

void LineFile::Flush() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return waiting.empty() && !writing; });
}

void LineFile::Work() {
    std::string lines;
    bool warned = false;
    while (true) {
        {
            std::unique_lock lock(mutex);
            writing = false;
            changed.notify_all();
            changed.wait(lock, [this] { return closing || !waiting.empty(); });
            // Closing ends the thread only when nothing waits, so the last lines still get their
            // write.
            if (waiting.empty()) return;
            lines.clear();
            lines.swap(waiting);
            writing = true;
        }
        if (!Write(lines) && !std::exchange(warned, true)) Log::Warning(path.string() + " cannot be written");
    }
}

bool LineFile::Write(const std::string& lines) const {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(path, error);
    // A missing file sets the error, which skips the renaming; the stream below then creates it.
    if (!error && size + lines.size() > mostBytes) {
        std::filesystem::rename(path, path.string() + ".old", error);
        if (error) return false;
    }
    std::ofstream file(path, std::ios::app | std::ios::binary);
    return static_cast<bool>(file << lines << std::flush);
}

}  // namespace engine
