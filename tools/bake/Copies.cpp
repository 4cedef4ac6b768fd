#include "bake/Copies.h"

#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bake/Files.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view bundlesFolder = "bundles";
constexpr std::string_view fontWeights[] = {"Black", "BlackItalic", "ExtraBold", "Bold"};

Job Copy(const fs::path& from, const fs::path& to) {
    return {{from}, {to}, [=] { WriteFile(to, ReadFile(from)); }};
}

std::string Pack(const std::vector<fs::path>& templates, const fs::path& content) {
    nlohmann::json bundle = nlohmann::json::object();
    for (const fs::path& file : templates) {
        const std::string name = file.stem();
        if (bundle.contains(name)) {
            throw std::runtime_error(fmt::format("{}: the bundle already has a '{}'", file.string(), name));
        }
        const fs::path source = "content" / file.lexically_relative(content);
        bundle[name] = {{"source", source.generic_string()}, {"text", ReadFile(file)}};
    }
    return bundle.dump();
}

}  // namespace

std::vector<Job> PlanContent(const Folders& folders) {
    std::vector<Job> jobs;
    for (const fs::path& file : FilesBelow(folders.content)) {
        const fs::path name = file.lexically_relative(folders.content);
        if (*name.begin() != bundlesFolder) jobs.push_back(Copy(file, folders.assets / "content" / name));
    }
    return jobs;
}

std::vector<Job> PlanBundles(const Folders& folders) {
    std::vector<Job> jobs;
    for (const fs::path& folder : FoldersIn(folders.content / bundlesFolder)) {
        const std::vector<fs::path> templates = FilesBelow(folder, ".yaml");
        const fs::path bundle = folders.assets / bundlesFolder / folder.filename();
        jobs.push_back({templates, {bundle}, [=] { WriteFile(bundle, Pack(templates, folders.content)); }});
    }
    return jobs;
}

std::vector<Job> PlanFonts(const Folders& folders) {
    std::vector<Job> jobs;
    for (const std::string_view weight : fontWeights) {
        const std::string name = fmt::format("InterDisplay-{}.otf", weight);
        jobs.push_back(Copy(folders.fonts / name, folders.assets / "fonts" / name));
    }
    return jobs;
}

}  // namespace bake
