#include <fstream>

#include <gtest/gtest.h>

#include "drive/Damage.h"
#include "engine/storage/DiskStore.h"

namespace tarnline::drive {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::IsEmpty;

// A damaged store file that the game reads whole must still hold every key after play, or the game has played on over
// it with a store of its own, and lost the player's progress. Only what the game deletes of itself may be gone.
TEST(Damage, JudgesAStoreReadWholeByTheKeysThatItStillHoldsAfterPlay) {
    const engine::StoredValues played = {
        {"GameState", std::string("<GameState/>")}, {"PlayerCurrentLeague", 2}, {"UnpaidMoney", std::string("120")}};
    struct Case {
        std::string name;
        engine::StoredValues after;
        std::string fault;
    };
    const std::vector<Case> cases = {
        {"every key, with new values",
         {{"GameState", std::string("<GameState/>")}, {"PlayerCurrentLeague", 3}, {"UnpaidMoney", std::string("120")}},
         ""},
        {"less the owed money that it paid",
         {{"GameState", std::string("<GameState/>")}, {"PlayerCurrentLeague", 2}},
         ""},
        {"less a key of the player's", {{"GameState", std::string("<GameState/>")}}, "PlayerCurrentLeague was gone"},
        {"a new store, started over", {{"MyFirstTime", 1}}, "GameState was gone"},
    };
    for (const Case& store : cases) {
        SCOPED_TRACE(store.name);
        const fs::path folder = fs::path(testing::TempDir()) / "damage-judged";
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::vector<engine::StoredChange> changes;
        for (const auto& [key, value] : store.after) changes.push_back({key, value});
        engine::DiskStore(folder).Commit(changes);
        const std::string judged = SetAsideOrRead(folder, "damaged bytes", true, played);
        if (store.fault.empty()) {
            EXPECT_THAT(judged, IsEmpty());
        } else {
            EXPECT_THAT(judged, HasSubstr(store.fault));
        }
    }
}

// Bytes that do not read whole must have been set aside as they were, whatever the store holds after play.
TEST(Damage, JudgesAStoreThatDoesNotReadWholeByTheFileSetAside) {
    const fs::path folder = fs::path(testing::TempDir()) / "damage-set-aside";
    fs::remove_all(folder);
    fs::create_directories(folder);
    engine::DiskStore(folder).Commit(std::array{engine::StoredChange{"MyFirstTime", 1}});
    const engine::StoredValues played = {{"PlayerCurrentLeague", 2}};
    EXPECT_THAT(SetAsideOrRead(folder, "damaged bytes", false, played), HasSubstr("neither read whole"));
    std::ofstream(folder / (std::string(engine::DiskStore::fileName) + ".unreadable")) << "damaged bytes";
    EXPECT_THAT(SetAsideOrRead(folder, "damaged bytes", false, played), IsEmpty());
    EXPECT_THAT(SetAsideOrRead(folder, "other bytes", false, played), HasSubstr("not the one that was found"));
}

}  // namespace
}  // namespace tarnline::drive
