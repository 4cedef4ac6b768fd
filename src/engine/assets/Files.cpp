/*
 * Serves files by path, from memory first and then from the root folder, and keeps each parsed
 * YAML file.
 */
#include "engine/assets/Files.h"

#include <fstream>
#include <set>

#include <fmt/format.h>

namespace engine {

namespace fs = std::filesystem;

fs::path Files::BesideProgram() {
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path();
    std::error_code error;
    if (fs::is_directory(program / "assets", error)) return program / "assets";
    return program.parent_path() / "share" / "tarnline";
}

bool Files::Exists(const std::string& path) const {
    std::error_code error;
    // An empty root means that only mounted files exist; without the test, paths would be looked
    // up in the working directory. The error code turns a failed lookup into false instead of an
    // exception.
    return mounted.contains(path) || (!root.empty() && fs::is_regular_file(root / path, error));
}

std::string Files::Read(const std::string& path) const {
    if (const auto found = mounted.find(path); found != mounted.end()) return found->second;
    if (!Exists(path)) throw ContentError(fmt::format("{}: no such file", path));

    // Opening at the end makes tellg give the size. If opening fails, the size is 0 and the read
    // below fails too, so the error is thrown there.
    std::ifstream stream(root / path, std::ios::binary | std::ios::ate);
    std::string bytes(stream ? static_cast<size_t>(stream.tellg()) : 0, '\0');
    if (!stream.seekg(0).read(bytes.data(), std::ssize(bytes))) {
        throw ContentError(fmt::format("{}: cannot be read", path));
    }
    return bytes;
}

const Data& Files::Yaml(const std::string& path) {
    const auto found = parsed.find(path);
    return found != parsed.end() ? found->second : Yaml(path, Read(path));
}

const Data& Files::Yaml(const std::string& path, const std::string& text) {
    const auto found = parsed.find(path);
    // The first text parsed for a path stays, and later texts are ignored. Growing a std::map
    // moves no entries, so references handed out earlier remain valid. A text that fails to parse
    // is not stored.
    return found != parsed.end() ? found->second : parsed.emplace(path, Data::Parse(text, path)).first->second;
}

std::vector<std::string> Files::List(const std::string& folder, std::string_view ending) const {
    std::set<std::string> names;
    const auto consider = [&](const std::string& path) {
        if (!path.starts_with(folder + '/') || !path.ends_with(ending)) return;
        // With folder "scenes" and ending ".yaml", "scenes/town/inn.yaml" gives "town/inn". The
        // set sorts the names and merges a mounted file with its namesake on disk.
        names.insert(path.substr(folder.size() + 1, path.size() - folder.size() - 1 - ending.size()));
    };
    for (const auto& [path, bytes] : mounted) consider(path);
    if (!root.empty() && fs::is_directory(root / folder)) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (entry.is_regular_file()) consider(entry.path().lexically_relative(root).generic_string());
        }
    }
    return {names.begin(), names.end()};
}

}  // namespace engine
