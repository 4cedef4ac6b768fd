#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {

/// A file of templates, which the bake packs from content/bundles/<name>/. Each is built when it is first asked for.
class Bundle {
public:
    /// Null, with an error in the log, when the file is missing or damaged.
    static std::shared_ptr<Bundle> Open(const std::string& name);

    /// Empty when the bundle holds no such template. It never wakes: `Instantiate` it.
    Handle<GameObject> Load(const std::string& templateName) const;
    /// One child of a template, built alone: for a template that is a catalogue of parts, of which a scene wants a few.
    /// Empty when there is no such template or child.
    Handle<GameObject> LoadPart(const std::string& templateName, const std::string& childName) const;
    std::vector<std::string> TemplateNames() const;

private:
    struct Entry {
        std::string source;
        std::string text;
    };

    std::map<std::string, Entry> entries;
};

/// Opens a bundle without holding up the frame that asks. It is done with the next frame, in every run alike.
class BundleRequest {
public:
    explicit BundleRequest(std::string name);

    bool IsDone() const;
    /// Null when the bundle could not be opened.
    std::shared_ptr<Bundle> Result();

private:
    std::string name;
    int64_t askedInFrame;
    std::optional<std::shared_ptr<Bundle>> result;
};

}  // namespace engine
