// What the game reads back from its store: an XML record of any of its types, a stored time as text, and the store's
// file itself. A damaged record must throw what `SaveHelper::Load` catches, and a damaged file a `DatabaseError`;
// anything else that escapes would end the game at start-up, with the player's progress unreachable.

#include <fstream>

#include "engine/storage/Database.h"
#include "fuzz/Fuzz.h"
#include "game/core/storage/GameState.h"
#include "game/core/storage/SaveHelper.h"
#include "game/core/storage/Settings.h"
#include "game/core/text/CalcUtils.h"
#include "game/economy/tunings/Quest.h"
#include "game/economy/upgrades/UpgradeState.h"
#include "game/rewards/timed/TimeStates.h"

namespace {

using tarnline::SaveHelper;

/// As `SaveHelper::Load` reads a record, and then the first thing that its owner does with it.
template <class Record>
void ReadRecord(std::string_view text, auto use) {
    std::optional<Record> record;
    try {
        record = SaveHelper::Deserialize<Record>(text);
        if constexpr (requires { record->Validate(); }) record->Validate();
    } catch (const std::runtime_error&) {
        return;
    }
    use(*record);

    // What is written must read back as it was, or the next start would lose it.
    const std::string written = SaveHelper::Serialize(*record);
    try {
        fuzz::Expect(SaveHelper::Serialize(SaveHelper::Deserialize<Record>(written)) == written,
                     "a record reads back as it was written");
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "{}\n{}\n", error.what(), written);
        fuzz::Expect(false, "a written record can be read");
    }
}

void ReadRecords(std::string_view text) {
    ReadRecord<tarnline::TimeStates>(text, [](const tarnline::TimeStates& states) {
        for (const tarnline::ZTTimeState& state : states.TimeData) static_cast<void>(state.ToString());
    });
    ReadRecord<tarnline::GameState>(text, [](const tarnline::GameState& state) {
        fuzz::Expect(std::isfinite(tarnline::CalcUtils::StringToDouble(state.moneyPrefSave)), "money is a number");
    });
    ReadRecord<tarnline::UpgradeState>(text, [](const tarnline::UpgradeState&) {});
    ReadRecord<tarnline::AllQuestState>(text, [](const tarnline::AllQuestState&) {});
    ReadRecord<tarnline::Settings>(text, [](const tarnline::Settings&) {});
}

/// The last claim, which is also kept as text.
void ReadStoredTime(std::string_view text) {
    const std::optional<engine::DateTime> time = engine::DateTime::Parse(text);
    if (time) fuzz::Expect(engine::DateTime::Parse(time->ToString()) == time, "a stored time reads back");
}

/// Only a file that SQLite might take for its own gets that far; the rest is not worth the disk.
void ReadStoreFile(std::string_view bytes) {
    constexpr std::string_view heading("SQLite format 3\0", 16);
    if (!bytes.starts_with(heading)) return;

    namespace fs = std::filesystem;
    const fs::path folder = fuzz::ScratchFolder();
    fs::create_directories(folder);
    const fs::path file = folder / "prefs.db";
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), std::ssize(bytes));
    try {
        engine::Database database(file);
        static_cast<void>(database.ReadAll());
    } catch (const engine::DatabaseError&) {
    }
    fs::remove_all(folder);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes = fuzz::Bytes(data, size);
    ReadRecords(bytes);
    ReadStoredTime(bytes);
    ReadStoreFile(bytes);
    return 0;
}
