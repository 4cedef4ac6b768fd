/*
 * Reads an item's content and decides whether the player may wear it. Available asks the stored
 * keys first and then the item's unlock condition, and passes a league's answer or a tuning's yes
 * to SetAvailable, which stores it. An offer is kept under a key of its own, apart from that
 * answer.
 */
#include "game/garage/customization/catalogues/CustomizationItemBase.h"

#include "engine/render/Sprite.h"
#include "engine/storage/Prefs.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/economy/tunings/QuestStateSaver.h"

namespace tarnline {
namespace {

// Added to uniqueName for the offer's key, so a no stored for the league does not take the offer
// away. No other uniqueName may equal a name with this ending, or the two would share a key.
constexpr const char* offerSuffix = "offer";

/// Reads `name: [league, number]`, and notes that it was given.
void DescribeCondition(Fields& fields, std::string_view name, bool& given, Leagues& league, int& number) {
    fields.Shorthand(name, [&](const engine::Data& data, const engine::ReadContext&) {
        // Checked ahead of the two reads below, which index into the list.
        if (data.Items().size() != 2) data.Fail("expected [league, number]");
        given = true;
        league = engine::Read<Leagues>(data.Items()[0]);
        number = engine::Read<int>(data.Items()[1]);
    });
}

}  // namespace

void CustomizationItemBase::Describe(Fields& fields) {
    fields("uniqueName", uniqueName)("available", available)("CardType", CardType);
    fields("MainSprite", MainSprite)("Color", Color);
    fields("SpriteLocalPosition", SpriteLocalPosition)("SpriteScale", SpriteScale);
    DescribeCondition(fields, "unlockWin", unlockWin, unlockLeague, unlockLeagueLevel);
    DescribeCondition(fields, "unlockTuning", unlockTuning, unlockTuningLeague, unlockTuningId);
    fields.Check(!uniqueName.empty() && MainSprite, "needs a uniqueName and a MainSprite");
}

bool CustomizationItemBase::Available() const {
    if (UnlockedWithOffer() || Prefs::GetInt(uniqueName, available) != 0) return true;

    if (unlockWin) {
        const auto& leagues = LeagueManager::instance->allLeagues;
        const auto league = std::ranges::find(leagues, unlockLeague, [](const auto& each) { return each->League; });
        if (league == leagues.end()) return false;
        // Strictly greater: with an unlockLeagueLevel of 4, progress 4 stores a no and progress 5
        // a yes. UnlockHint adds 1 to name that same level, 5.
        const bool won = (*league)->LeagueProgressLevel() > unlockLeagueLevel;
        SetAvailable(won);
        return won;
    }
    const bool tuned =
        unlockTuning && QuestStateSaver::Instance->GetSpecificQuestComplete(unlockTuningLeague, unlockTuningId);
    if (tuned) SetAvailable(true);
    return tuned;
}

void CustomizationItemBase::SetAvailable(bool value, bool select) const {
    // Read before the write below. The new value is also the default, so a key that was never
    // stored does not count as a change and UnlockItem is not called.
    const int stored = Prefs::GetInt(uniqueName, value);
    Prefs::SetInt(uniqueName, value);
    if (stored == 0 && value) UnlockItem(uniqueName, select);
}

bool CustomizationItemBase::UnlockedWithOffer() const {
    return Prefs::GetInt(uniqueName + offerSuffix) > 0;
}

void CustomizationItemBase::UnlockedViaOffer() const {
    Prefs::SetInt(uniqueName + offerSuffix, 1);
}

std::string CustomizationItemBase::UnlockHint() const {
    if (unlockWin) return fmt::format("Unlocks at {} League Level {}", EnumName(unlockLeague), unlockLeagueLevel + 1);
    if (!unlockTuning) return {};
    if (unlockTuningLeague == Leagues::Event_Dyno) return "Unlocks at Dyno Event Tuning";
    return fmt::format("Unlocks at {} League Tuning", EnumName(unlockTuningLeague));
}

}  // namespace tarnline
