#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// The files at any depth below `folder`, sorted; none when it is missing. `extension` includes its dot.
std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder, std::string_view extension = {});

/// The folders directly inside `folder`, sorted; none when it is missing.
std::vector<std::filesystem::path> FoldersIn(const std::filesystem::path& folder);

/// Where `source`, a file below `from`, lands below `to` once it has its new extension.
std::filesystem::path BakedPath(const std::filesystem::path& source, const std::filesystem::path& from,
                                const std::filesystem::path& to, std::string_view extension);

/// Both throw, naming the file, when they fail.
std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace bake
