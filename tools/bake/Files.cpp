/*
 * Lists folders and moves whole files between disk and memory for the rest of the tool. Listings
 * are sorted because directory iteration has no set order, and the order of jobs and of their
 * inputs follows from them.
 */
#include "bake/Files.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

namespace bake {

namespace fs = std::filesystem;

std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<fs::path> FoldersIn(const fs::path& folder) {
    std::vector<fs::path> folders;
    if (!fs::is_directory(folder)) return folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_directory()) folders.push_back(entry.path());
    }
    std::sort(folders.begin(), folders.end());
    return folders;
}

fs::path BakedPath(const fs::path& source, const fs::path& from, const fs::path& to, std::string_view extension) {
    // For example, `art/ui/a.svg` from `art` to `out` with `.png` gives `out/ui/a.png`.
    return to / source.lexically_relative(from).replace_extension(extension);
}

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    // The size is asked only of a file that opened. Otherwise the stream stays failed through the
    // read, and the check below throws; an empty file passes it.
    std::string bytes(stream ? fs::file_size(file) : 0, '\0');
    stream.read(bytes.data(), std::ssize(bytes));
    if (!stream) throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    return bytes;
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    stream << bytes;
    // Closing flushes what is still buffered, so a full disk shows in the check that follows.
    stream.close();
    if (!stream) throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
}

}  // namespace bake
