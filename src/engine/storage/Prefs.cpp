#include "engine/storage/Prefs.h"

namespace engine {
namespace {

const StoredValue absent;

template <class T, class Fallback>
T GetAs(std::string_view key, Fallback fallback) {
    const T* value = std::get_if<T>(&Prefs::Get(key));
    return value ? *value : T(fallback);
}

}  // namespace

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
    if (entry->second == value) return;

    entry->second = std::move(value);
    if (std::ranges::find(prefs.changed, &*entry) == prefs.changed.end()) prefs.changed.push_back(&*entry);
}

void Prefs::Commit() {
    if (changed.empty()) return;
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
