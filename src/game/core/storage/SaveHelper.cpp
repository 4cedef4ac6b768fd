#include "game/core/storage/SaveHelper.h"

namespace tarnline {

void SaveHelper::SetAside(const std::string& key, std::string_view reason) {
    const std::string text = std::visit(
        []<class Value>(const Value& value) {
            if constexpr (std::is_same_v<Value, std::monostate>) {
                return std::string();
            } else {
                return fmt::to_string(value);
            }
        },
        Prefs::Get(key));

    std::string backup = key + ".damaged";
    for (int number = 2; Prefs::HasKey(backup) && Prefs::GetString(backup) != text; ++number) {
        backup = fmt::format("{}.damaged{}", key, number);
    }
    Prefs::SetString(backup, text);
    // Not through `Logger`, which can be switched off.
    Log::Error(fmt::format(R"(The stored record "{}" is damaged ({}). It is kept as "{}".)", key, reason, backup));
}

}  // namespace tarnline
