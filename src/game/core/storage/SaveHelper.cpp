#include "game/core/storage/SaveHelper.h"

namespace tarnline {

void SaveHelper::SetAside(const std::string& key, std::string_view reason) {
    // As it was found, of whatever type: that is also what keeps the text that replaces it from setting it aside again.
    const engine::StoredValue found = Prefs::Get(key);
    std::string backup = key + ".damaged";
    for (int number = 2; Prefs::HasKey(backup) && Prefs::Get(backup) != found; ++number) {
        backup = fmt::format("{}.damaged{}", key, number);
    }
    Prefs::Set(backup, found);
    // Not through `Logger`, which can be switched off.
    Log::Error(fmt::format(R"(The stored record "{}" is damaged ({}). It is kept as "{}".)", key, reason, backup));
}

}  // namespace tarnline
