#include "engine/assets/Bundle.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Files.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"

namespace engine {

std::shared_ptr<Bundle> Bundle::Open(const std::string& name) {
    try {
        auto bundle = std::make_shared<Bundle>();
        const auto packed = nlohmann::json::parse(Service<Files>().Read("bundles/" + name));
        for (const auto& [templateName, entry] : packed.get_ref<const nlohmann::json::object_t&>()) {
            bundle->entries[templateName] = {entry.at("source"), entry.at("text")};
        }
        return bundle;
    } catch (const std::exception& error) {
        Log::Error(fmt::format("The bundle \"{}\" cannot be opened: {}", name, error.what()));
        return nullptr;
    }
}

Handle<GameObject> Bundle::Load(const std::string& templateName) const {
    const auto found = entries.find(templateName);
    if (found == entries.end()) return {};
    return Resources::Template(Service<Files>().Yaml(found->second.source, found->second.text), templateName);
}

std::vector<std::string> Bundle::TemplateNames() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries) names.push_back(name);
    return names;
}

BundleRequest::BundleRequest(std::string name) : name(std::move(name)), askedInFrame(Time::Frame()) {}

bool BundleRequest::IsDone() const {
    return Time::Frame() > askedInFrame;
}

std::shared_ptr<Bundle> BundleRequest::Result() {
    if (!result) result = Bundle::Open(name);
    return *result;
}

}  // namespace engine
