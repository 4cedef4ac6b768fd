#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Service.h"
#include "engine/storage/Store.h"

namespace engine {

/// The preference store: values by key, read from memory. All writes of one frame are kept together or not at all.
/// A key that holds another type than the one asked for gives the fallback, and a value written over one of another
/// type keeps that one under "<key>.damaged" (or "<key>.damaged2" and so on), and reports it.
class Prefs {
public:
    explicit Prefs(std::shared_ptr<Store> store = std::make_shared<MemoryStore>());
    ~Prefs();

    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    /// Whatever the key holds.
    static const StoredValue& Get(std::string_view key);

    static void SetInt(std::string_view key, int value) { Set(key, value); }
    static void SetFloat(std::string_view key, float value) { Set(key, value); }
    static void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    static void Set(std::string_view key, StoredValue value);
    static void DeleteKey(std::string_view key) { Set(key, {}); }
    static void DeleteAll();

private:
    friend class Engine;

    static void KeepAside(std::string_view key, const StoredValue& value);
    void Commit();
    void Flush();

    std::shared_ptr<Store> store;
    StoredValues values;
    /// Nothing leaves `values`, so these stay good.
    std::vector<const StoredValues::value_type*> changed;
    /// Kept from frame to frame for the memory of its texts.
    std::vector<StoredChange> changes;
};

}  // namespace engine
