/*
 * Serves stored values from a map in memory, loaded from the store at the start. Set alters the
 * map and lists the entry in changed; Commit hands the listed entries to the store, and Flush
 * commits and then flushes the store. Static calls reach the instance through Service. A deletion
 * leaves its entry in the map with an empty value, since changed points at entries.
 */
#include "engine/storage/Prefs.h"

#include <fmt/format.h>

#include "engine/platform/Log.h"

namespace engine {
namespace {

const StoredValue absent;

bool IsDeletion(const StoredValue& value) {
    return std::holds_alternative<std::monostate>(value);
}

template <class T, class Fallback>
T GetAs(std::string_view key, Fallback fallback) {
    // Kinds are not converted: an int asked for as a float gives the fallback.
    const T* value = std::get_if<T>(&Prefs::Get(key));
    return value ? *value : T(fallback);
}

}  // namespace

// The values are loaded through the member, as the parameter of the same name has been moved from.
Prefs::Prefs(std::shared_ptr<Store> store) : store(std::move(store)), values(this->store->Load()) {}

Prefs::~Prefs() {
    Flush();
}

bool Prefs::HasKey(std::string_view key) {
    return Get(key) != absent;
}

int Prefs::GetInt(std::string_view key, int fallback) {
    return GetAs<int>(key, fallback);
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    return GetAs<float>(key, fallback);
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    return GetAs<std::string>(key, fallback);
}

const StoredValue& Prefs::Get(std::string_view key) {
    const StoredValues& values = Service<Prefs>().values;
    const auto found = values.find(key);
    return found == values.end() ? absent : found->second;
}

void Prefs::DeleteAll() {
    for (const auto& [key, value] : Service<Prefs>().values) DeleteKey(key);
}

void Prefs::Set(std::string_view key, StoredValue value) {
    Prefs& prefs = Service<Prefs>();
    auto entry = prefs.values.find(key);
    if (entry == prefs.values.end()) entry = prefs.values.emplace(key, absent).first;
    // Deleting an unknown key ends here too, with nothing to commit.
    if (entry->second == value) return;
    if (!IsDeletion(entry->second) && !IsDeletion(value) && entry->second.index() != value.index()) {
        KeepAside(key, entry->second);
    }

    entry->second = std::move(value);
    if (std::ranges::find(prefs.changed, &*entry) == prefs.changed.end()) prefs.changed.push_back(&*entry);
}

// The game writes every key in one kind only, so one that holds another was damaged, and could not be read.
void Prefs::KeepAside(std::string_view key, const StoredValue& value) {
    // For coins the names tried are coins.damaged, coins.damaged2, coins.damaged3 and so on. If
    // one already holds this value, no further copy is made.
    std::string aside = fmt::format("{}.damaged", key);
    for (int number = 2; HasKey(aside); ++number) {
        if (Get(aside) == value) return;
        aside = fmt::format("{}.damaged{}", key, number);
    }
    // The name is free, so this Set finds no value of another kind and does not come back here.
    Set(aside, value);
    Log::Error(fmt::format(
        R"(The stored value "{}" was of another kind than the one written over it. It is kept as "{}".)", key, aside));
}

void Prefs::Commit() {
    if (changed.empty()) return;
    // The buffer is only grown here, so its strings can be reused; the span below covers just the
    // entries filled this time.
    if (changes.size() < changed.size()) changes.resize(changed.size());
    for (size_t i = 0; i < changed.size(); ++i) {
        changes[i].key = changed[i]->first;
        changes[i].value = changed[i]->second;
    }
    store->Commit({changes.data(), changed.size()});
    changed.clear();
}

void Prefs::Flush() {
    Commit();
    store->Flush();
}

}  // namespace engine
