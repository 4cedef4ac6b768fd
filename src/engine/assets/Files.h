#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/Data.h"

namespace engine {

/// The files that the bake wrote, by their path below the assets folder. A service.
class Files {
public:
    explicit Files(std::filesystem::path root) : root(std::move(root)) {}

    /// The baked files of the running program: the folder `assets` beside it in a build, and `share/tarnline` beside
    /// its `bin` once installed.
    static std::filesystem::path BesideProgram();

    /// Puts a file in memory in the place of any on disk. For fixtures; do it before the file is first read.
    void Mount(const std::string& path, std::string bytes) { mounted[path] = std::move(bytes); }

    bool Exists(const std::string& path) const;
    /// Throws a `ContentError` that names the file when it cannot be read.
    std::string Read(const std::string& path) const;
    /// Parsed once. The data lasts as long as the engine.
    const Data& Yaml(const std::string& path);
    /// The same for a text that was packed into another file.
    const Data& Yaml(const std::string& path, const std::string& text);

    bool IsParsed(const std::string& path) const { return parsed.contains(path); }

    /// The files with that ending anywhere below a folder, sorted, without the folder and the ending.
    std::vector<std::string> List(const std::string& folder, std::string_view ending) const;

private:
    std::filesystem::path root;
    std::map<std::string, std::string> mounted;
    std::map<std::string, Data> parsed;
};

}  // namespace engine
