/*
 * Loads the claim times from a stored string at Awake, adds the items that the record lacks, and
 * writes the whole record back when it changes. GetClaimTime and UpdateClaimTime work on the copy
 * in memory, so Load has to come first.
 */
#include "game/rewards/timed/TimePrefSaver.h"

#include "game/core/storage/SaveHelper.h"
#include "game/rewards/timed/TimeDataSettings.h"

namespace tarnline {
namespace {

DateTime InitialClaimTime() {
    return {1995, 9, 15, 3, 30, 30};
}

}  // namespace

CONTENT_TYPE(TimePrefSaver);

void TimePrefSaver::Describe(Fields& fields) {
    fields("prefKey", prefKey);
    fields.Check(!prefKey.empty(), "needs a prefKey");
}

void TimePrefSaver::Awake() {
    if (!instance) instance = this;
    Load();
}

void TimePrefSaver::Load() {
    const std::optional<TimeStates> stored = SaveHelper::Load<TimeStates>(prefKey);
    TimeDatas = stored.value_or(TimeStates());
    CheckDataAndPref();
    // Writes a first record even when the settings list no items, in which case the check above
    // has saved nothing.
    if (!stored) Save();
    initialized = true;
}

void TimePrefSaver::CheckDataAndPref() {
    std::vector<ZTTimeState>& states = TimeDatas.TimeData;
    const size_t known = states.size();
    for (const ZTRenewableTimeState& item : TimeDataSettings::Instance()->timeInitialData) {
        const auto isItem = [&](const ZTTimeState& state) { return state.key == item.key && state.initialized != 0; };
        if (std::ranges::none_of(states, isItem)) states.emplace_back(item.key, InitialClaimTime());
    }
    if (states.size() != known) Save();
}

DateTime TimePrefSaver::GetClaimTime(const std::string& key) const {
    const auto state = std::ranges::find(TimeDatas.TimeData, key, &ZTTimeState::key);
    return state == TimeDatas.TimeData.end() ? InitialClaimTime() : state->GetClaimTime();
}

void TimePrefSaver::UpdateClaimTime(const std::string& key, DateTime claimTime) {
    for (ZTTimeState& state : TimeDatas.TimeData) {
        // This constructor also sets `initialized` to 1, which CheckDataAndPref looks for.
        if (state.key == key) state = {key, claimTime};
    }
    Save();
    // Raised last, so that a listener that calls GetClaimTime already gets the new time.
    OnClaimTimeUpdated(key, claimTime);
}

void TimePrefSaver::Save() const {
    Prefs::SetString(prefKey, SaveHelper::Serialize(TimeDatas));
}

void TimePrefSaver::ListAll() const {
    for (const ZTTimeState& state : TimeDatas.TimeData) Log::Info(" List > " + state.ToString());
}

}  // namespace tarnline
