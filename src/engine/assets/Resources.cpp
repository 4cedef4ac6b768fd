/*
 * Hands out shared assets, settings and prefab templates, making each on first request and keeping
 * it in the Resources service. Assets with a format of their own are kept by type and path.
 * Settings and templates are kept by the address of their parsed data, so one spelled out inside
 * another file is cached just like a whole file, and that data must stay where it is.
 */
#include "engine/assets/Resources.h"

#include <fmt/format.h>

#include "engine/assets/Files.h"
#include "engine/assets/Project.h"
#include "engine/assets/TreeBuilder.h"

namespace engine {
namespace {

std::string SettingsFile(std::string_view folder, const std::string& path) {
    return fmt::format("content/{}/{}.yaml", folder, path);
}

/// A file and those that it builds on with `base`, the deepest first.
std::vector<const Data*> Lineage(const Data& data, std::string_view folder) {
    // Each base goes in at the front, where the loop looks for the next one. If gold builds on
    // metal, the result is metal, gold.
    std::vector<const Data*> lineage{&data};
    while (const Data* base = lineage.front()->Find("base")) {
        const std::string file = SettingsFile(folder, base->Text());
        if (!Service<Files>().Exists(file)) base->Fail(file + ": no such file");
        const Data* next = &Service<Files>().Yaml(file);
        if (std::ranges::count(lineage, next)) base->Fail("the settings build on themselves");
        lineage.insert(lineage.begin(), next);
    }
    return lineage;
}

// Searches from the file itself down to its deepest base, so the nearest "type" decides. The
// fallback is null for kinds that cannot be made by default, and these must name a type.
std::unique_ptr<Object> MakeSettings(const std::vector<const Data*>& lineage, ObjectFactory fallback) {
    for (auto data = lineage.rbegin(); data != lineage.rend(); ++data) {
        const Data* name = (*data)->Find("type");
        if (!name) continue;
        const ContentType* type = ContentType::Find(name->Text());
        if (!type || type->isComponent) name->FailExpecting("the name of a type of settings");
        return type->make();
    }
    if (!fallback) lineage.back()->Fail("expected a field \"type\"");
    return fallback();
}

}  // namespace

Asset& Resources::LoadFile(const std::type_info& type, const std::string& path,
                           const std::function<std::unique_ptr<Asset>()>& load) {
    // If `load` throws, the entry stays empty and the next request tries again.
    std::unique_ptr<Asset>& asset = Service<Resources>().files[{type, path}];
    if (!asset) {
        asset = load();
        asset->path = path;
    }
    return *asset;
}

bool Resources::HasSettings(const Kind& kind, const std::string& path) {
    const std::string file = SettingsFile(kind.folder, path);
    Files& files = Service<Files>();
    // Makes an object only to test its type, then drops it: no field is read and nothing is
    // cached.
    return files.Exists(file) && kind.test(*MakeSettings(Lineage(files.Yaml(file), kind.folder), kind.make));
}

Asset& Resources::LoadSettings(const Kind& kind, const std::string& path) {
    return ReadSettings(kind, Service<Files>().Yaml(SettingsFile(kind.folder, path)), path);
}

Asset& Resources::ReadSettings(const Kind& kind, const Data& data, const std::string& path) {
    std::unique_ptr<Asset>& asset = Service<Resources>().settings[&data];
    if (!asset) {
        // It is kept before its fields are read, so that two files may name each other.
        const auto lineage = Lineage(data, kind.folder);
        asset.reset(static_cast<Asset*>(MakeSettings(lineage, kind.make).release()));
        asset->path = path;
        try {
            constexpr std::string_view header[] = {"type", "base"};
            // The deepest base is read first, so that a file overrides what it builds on.
            for (const Data* layer : lineage) Fields(*asset).Read(*layer, Service<Project>().context, header);
            Fields(*asset).Verify(data);
            asset->OnLoaded();
        } catch (...) {
            // A half-read asset must not stay in the cache, where the next request would take it
            // for a finished one.
            asset.reset();
            throw;
        }
    }
    // Cached settings are tested as well, since the same data may be asked for as different types.
    if (!kind.test(*asset)) data.Fail(fmt::format("expected settings of the type {}", TypeName(kind.type)));
    return *asset;
}

Handle<GameObject> Resources::LoadPrefab(const std::string& path) {
    // "cars/Red" gives the default name "Red". Without a slash, rfind's npos plus 1 wraps to 0 and
    // the whole path is the name.
    return Template(Service<Files>().Yaml(PrefabFile(path)), path.substr(path.rfind('/') + 1));
}

Handle<GameObject> Resources::TryLoadPrefab(const std::string& path) {
    return Service<Files>().Exists(PrefabFile(path)) ? LoadPrefab(path) : nullptr;
}

size_t Resources::Count() {
    const Resources& resources = Service<Resources>();
    return resources.files.size() + resources.settings.size() + resources.templates.size();
}

std::vector<Handle<GameObject>> Resources::Templates() {
    std::vector<Handle<GameObject>> roots;
    for (const auto& [data, root] : Service<Resources>().templates) {
        // An entry is left empty when its build threw before there was a root.
        if (root) roots.push_back(root);
    }
    return roots;
}

Handle<GameObject> Resources::Template(const Data& node, const std::string& defaultName) {
    Handle<GameObject>& root = Service<Resources>().templates[&node];
    // The map's own entry is passed on and filled in before fields are read, so a nested request
    // for this node finds the root and does not build it again.
    if (!root) BuildTemplate(node, defaultName, root);
    return root;
}

}  // namespace engine
