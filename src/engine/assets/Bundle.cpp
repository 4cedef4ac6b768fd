/*
 * Reads packed template files and builds objects from them on request. Opening checks the whole
 * file and keeps only source and text for each template; loading hands these to the YAML reader
 * and the result to the asset cache. A request object puts off the opening and keeps its outcome.
 */
#include "engine/assets/Bundle.h"

#include <fmt/format.h>

#include "engine/assets/Files.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"
#include "engine/storage/Json.h"

namespace engine {

std::shared_ptr<Bundle> Bundle::Open(const std::string& name) {
    try {
        auto bundle = std::make_shared<Bundle>();
        const std::optional<JsonObject> packed = ParseJsonObject(Service<Files>().Read("bundles/" + name));
        if (!packed) throw ContentError("it is no JSON object");
        // Each template is an object of its source and its text, which come out as "<template>.source" and so on.
        for (const JsonMember& member : *packed) {
            // The last dot divides the name, so a template's own name may contain dots:
            // "car.v2.source" belongs to "car.v2". A name without a dot gets an empty field and is
            // refused below.
            const size_t dot = member.name.rfind('.');
            const std::string_view field =
                dot == std::string::npos ? "" : std::string_view(member.name).substr(dot + 1);
            const auto* text = std::get_if<std::string>(&member.value);
            if (!text || (field != "source" && field != "text")) {
                throw ContentError(fmt::format("\"{}\" is no template's source or text", member.name));
            }
            // Indexing creates the entry on first sight, so the source and the text may come in
            // either order.
            Entry& entry = bundle->entries[member.name.substr(0, dot)];
            (field == "source" ? entry.source : entry.text) = *text;
        }
        for (const auto& [templateName, entry] : bundle->entries) {
            if (entry.source.empty()) {
                throw ContentError(fmt::format("the template \"{}\" has no source", templateName));
            }
        }
        return bundle;
    } catch (const std::exception& error) {
        // Every failure above, from a missing file to a bad member, ends here as a log line and a
        // null, so callers must test the result.
        Log::Error(fmt::format("The bundle \"{}\" cannot be opened: {}", name, error.what()));
        return nullptr;
    }
}

Handle<GameObject> Bundle::Load(const std::string& templateName) const {
    const auto found = entries.find(templateName);
    if (found == entries.end()) return {};
    return Resources::Template(Service<Files>().Yaml(found->second.source, found->second.text), templateName);
}

Handle<GameObject> Bundle::LoadPart(const std::string& templateName, const std::string& childName) const {
    const auto found = entries.find(templateName);
    if (found == entries.end()) return {};
    const Data& whole = Service<Files>().Yaml(found->second.source, found->second.text);
    const Data* children = whole.IsMap() ? whole.Find("children") : nullptr;
    if (!children || !children->IsList()) return {};
    // Only direct children are searched, and the first with a matching name wins. Children without
    // a scalar name are passed over.
    for (const Data& child : children->Items()) {
        const Data* name = child.IsMap() ? child.Find("name") : nullptr;
        if (name && name->IsScalar() && name->Text() == childName) return Resources::Template(child, childName);
    }
    return {};
}

std::vector<std::string> Bundle::TemplateNames() const {
    std::vector<std::string> names;
    names.reserve(entries.size());
    // The entries are a sorted map, so the names come out in the same order in every run.
    for (const auto& [name, entry] : entries) names.push_back(name);
    return names;
}

BundleRequest::BundleRequest(std::string name) : name(std::move(name)), askedInFrame(Time::Frame()) {}

// Depends on the frame count alone, not on the disk: a request made in frame 10 is done from frame
// 11.
bool BundleRequest::IsDone() const {
    return Time::Frame() > askedInFrame;
}

std::shared_ptr<Bundle> BundleRequest::Result() {
    // The file is read at the first call. The optional remembers a null as well, so a failed
    // opening is neither repeated nor logged again.
    if (!result) result = Bundle::Open(name);
    return *result;
}

}  // namespace engine
