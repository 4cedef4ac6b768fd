/*
 * Turns the content tree and the folder of fonts into jobs, each naming its inputs, its outputs
 * and a closure that does the work later. Planning only lists folders and builds paths; bytes are
 * read when a job runs, so an unreadable font or template fails its own job and not the plan. The
 * closures capture by value because they outlive the call that planned them.
 */
#include "bake/Copies.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <hb-subset.h>
#include <nlohmann/json.hpp>

#include "bake/Files.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view bundlesFolder = "bundles";
constexpr std::string_view fontWeights[] = {"Black", "BlackItalic", "ExtraBold", "Bold"};

/// Latin with its accents, punctuation, and the signs of money and arrows: more than the game writes, at a fraction of
/// the size of the whole type.
constexpr std::pair<hb_codepoint_t, hb_codepoint_t> keptCharacters[] = {
    {0x20, 0x7e}, {0xa0, 0x17f}, {0x2000, 0x206f}, {0x20a0, 0x20cf}, {0x2190, 0x21ff}, {0x2212, 0x2212},
};

Job Copy(const fs::path& from, const fs::path& to) {
    return {{from}, {to}, [=] { WriteFile(to, ReadFile(from)); }};
}

template <class T, void (*Destroy)(T*)>
using Owned = std::unique_ptr<T, decltype([](T* item) { Destroy(item); })>;

/// The font with only the glyphs of the kept characters, and all of its kerning and features for them.
std::string Subset(const std::string& font, const fs::path& file) {
    // The blob borrows the bytes of `font` without copying them, so `font` must outlive it; as a
    // parameter, it does.
    const Owned<hb_blob_t, hb_blob_destroy> blob(
        hb_blob_create(font.data(), static_cast<unsigned>(font.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
    const Owned<hb_subset_input_t, hb_subset_input_destroy> input(hb_subset_input_create_or_fail());
    if (!input) throw std::runtime_error(fmt::format("{}: no room to subset it", file.string()));
    hb_set_t* characters = hb_subset_input_unicode_set(input.get());
    for (const auto& [first, last] : keptCharacters) hb_set_add_range(characters, first, last);

    const Owned<hb_face_t, hb_face_destroy> subset(hb_subset_or_fail(face.get(), input.get()));
    const Owned<hb_blob_t, hb_blob_destroy> bytes(subset ? hb_face_reference_blob(subset.get()) : nullptr);
    unsigned length = 0;
    const char* data = bytes ? hb_blob_get_data(bytes.get(), &length) : nullptr;
    // One check covers each way to fail: a null subset gives a null blob, and a null or empty blob
    // leaves `length` at 0.
    if (length == 0) throw std::runtime_error(fmt::format("{}: is no font that can be subset", file.string()));
    // The string copies the bytes before `bytes`, which owns them, is destroyed on return.
    return {data, length};
}

std::string Pack(const std::vector<fs::path>& templates, const fs::path& content) {
    nlohmann::json bundle = nlohmann::json::object();
    for (const fs::path& file : templates) {
        const std::string name = file.stem();
        // Templates are gathered at any depth but keyed by stem alone, so `a/car.yaml` and
        // `b/car.yaml` would both be `car`, and the later would silently replace the earlier.
        if (bundle.contains(name)) {
            throw std::runtime_error(fmt::format("{}: the bundle already has a '{}'", file.string(), name));
        }
        // Relative to the project, such as `content/bundles/ui/menu.yaml`, so that the bundle does
        // not depend on where the project lies.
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
        // Only the first part of the path is compared: `bundles/ui/a.yaml` is skipped, but
        // `maps/bundles/a.yaml` is copied.
        if (*name.begin() != bundlesFolder) jobs.push_back(Copy(file, folders.assets / "content" / name));
    }
    return jobs;
}

std::vector<Job> PlanBundles(const Folders& folders) {
    std::vector<Job> jobs;
    for (const fs::path& folder : FoldersIn(folders.content / bundlesFolder)) {
        // The list is both the job's inputs and what gets packed. A folder without templates still
        // yields a bundle, an empty JSON object.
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
        const fs::path from = folders.fonts / name;
        const fs::path to = folders.assets / "fonts" / name;
        jobs.push_back({{from}, {to}, [=] { WriteFile(to, Subset(ReadFile(from), from)); }});
    }
    return jobs;
}

}  // namespace bake
