/*
 * Settles which group of `abList` this install is in. `Awake` takes the first entry for a start;
 * `SelectGroup` waits, replaces it with the forced group or the remotely chosen one, and then
 * collects the groups that their own remote keys switch on. `GetCurrentAB` reads both results, so
 * until that wait is over it knows only the first entry.
 */
#include "game/services/config/ABManager.h"

#include "game/services/outside/Analytics.h"

namespace tarnline {
namespace {

constexpr int lowestCustomId = 10000;
constexpr int customIdLimit = 99999;

}  // namespace

CONTENT_TYPE(ABManager);

void ABManager::Describe(Fields& fields) {
    fields("ForcedAB", ForcedAB)("diawiCheck", diawiCheck)("abList", abList)("AbKey", AbKey)("CustomID", CustomID);
    fields("initializationThreshold", initializationThreshold);
}

void ABManager::Awake() {
    if (!instance) instance = this;
    if (CustomID) DesignAnalytics::Get().SetCustomId(std::to_string(Random::Range(lowestCustomId, customIdLimit)));
    if (!abList.empty()) currentAB = abList.front();
}

Routine ABManager::SelectGroup() {
    co_await Seconds(initializationThreshold);
    const DesignAnalytics& analytics = DesignAnalytics::Get();

    auto selected = abList.end();
    if (diawiCheck) {
        selected = std::ranges::find(abList, ForcedAB, &ABMap::type);
    } else if (analytics.IsRemoteConfigReady()) {
        selected = std::ranges::find(abList, analytics.RemoteValue(AbKey, "default"), &ABMap::abConfigValue);
    }
    // With no match the entry from `Awake` stays.
    if (selected != abList.end()) currentAB = *selected;

    remoteList = abList;
    // A group drops out only on the exact text "false", which is also the fallback; "0" or "False"
    // would keep it.
    std::erase_if(remoteList,
                  [&](const ABMap& map) { return analytics.RemoteValue(map.abRemoteKey, "false") == "false"; });
    Log::Info(fmt::format("[ZTGA]>> The group is {}", EnumName(currentAB.type)));
}

bool ABManager::GetCurrentAB(ABType type) const {
    if (diawiCheck) return type == ForcedAB;
    return std::ranges::count(remoteList, type, &ABMap::type) > 0 || currentAB.type == type;
}

}  // namespace tarnline
