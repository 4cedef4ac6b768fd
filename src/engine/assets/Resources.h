#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/assets/Data.h"
#include "engine/assets/Types.h"

namespace engine {

class GameObject;

/// Something that is loaded once and shared.
///
/// By default it is a file of settings, content/resources/<path>.yaml, read through `Describe`. A type may name
/// another `folder`, or read its own format with `static std::unique_ptr<T> Load(const std::string& path)`.
class Asset : public Object {
public:
    static constexpr std::string_view folder = "resources";

    /// The path that it was loaded by; empty for one that was made at run time.
    const std::string& Name() const override { return path; }

private:
    friend class Resources;
    std::string path;
};

/// Loads assets and prefabs by path, and keeps them for the run. A file that is missing or wrong throws `ContentError`.
class Resources {
public:
    template <class T>
    static Handle<T> Load(const std::string& path) {
        if constexpr (requires { T::Load(path); }) {
            return static_cast<T*>(&LoadFile(typeid(T), path, [&] { return std::unique_ptr<Asset>(T::Load(path)); }));
        } else {
            return static_cast<T*>(&LoadSettings(KindOf<T>(), path));
        }
    }

    /// For settings: empty when there is no such file, or it holds another type.
    template <class T>
    static Handle<T> TryLoad(const std::string& path) {
        return HasSettings(KindOf<T>(), path) ? Load<T>(path) : nullptr;
    }

    /// The asset that a field names by its path, or spells out in place.
    template <class T>
    static Handle<T> Read(const Data& data) {
        if constexpr (!requires { T::Load(""); }) {
            if (data.IsMap()) return static_cast<T*>(&ReadSettings(KindOf<T>(), data, data.Where()));
        }
        const std::string& path = data.Text();
        try {
            return Load<T>(path);
        } catch (const ContentError& error) {
            data.Fail(error.what());
        }
    }

    /// The template of content/prefabs/<path>.yaml. It never wakes: `Instantiate` it.
    static Handle<GameObject> LoadPrefab(const std::string& path);
    /// Empty when there is no such file.
    static Handle<GameObject> TryLoadPrefab(const std::string& path);
    /// The template that `node` describes. The data must last as long as the engine.
    static Handle<GameObject> Template(const Data& node, const std::string& defaultName);

    /// What has been loaded: files, settings and templates.
    static size_t Count();
    /// The roots of the templates loaded so far.
    static std::vector<Handle<GameObject>> Templates();

private:
    /// What is wanted of a file of settings.
    struct Kind {
        const std::type_info& type;
        std::string_view folder;
        TypeTest test;
        /// For a file that names no type.
        ObjectFactory make = nullptr;
    };

    template <class T>
    static Kind KindOf() {
        Kind kind{typeid(T), T::folder, &IsA<T>};
        if constexpr (std::is_default_constructible_v<T> && !std::is_same_v<T, Asset>) kind.make = &MakeObject<T>;
        return kind;
    }

    static Asset& LoadFile(const std::type_info& type, const std::string& path,
                           const std::function<std::unique_ptr<Asset>()>& load);
    static bool HasSettings(const Kind& kind, const std::string& path);
    static Asset& LoadSettings(const Kind& kind, const std::string& path);
    static Asset& ReadSettings(const Kind& kind, const Data& data, const std::string& path);

    std::map<std::pair<std::type_index, std::string>, std::unique_ptr<Asset>> files;
    std::map<const Data*, std::unique_ptr<Asset>> settings;
    std::map<const Data*, Handle<GameObject>> templates;
};

/// Settings of which the game has one, at `T::resourcePath`.
template <class T>
class UniqueAsset : public Asset {
public:
    /// Loaded on first use.
    static Handle<T> Instance() {
        static Handle<T> instance;
        if (!instance) instance = Resources::Load<T>(std::string(T::resourcePath));
        return instance;
    }
};

}  // namespace engine
