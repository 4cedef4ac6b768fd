#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/Store.h"

namespace tarnline::drive {

/// A value as the ledger spells it: "i:7", "f:0x1.8p+1" or "s:text". Two values are the same when their spellings are.
std::string Spell(const engine::StoredValue& value);
/// The value of a spelling, or nothing for a deleted key.
engine::StoredValue Unspell(std::string_view spelling);

/// The store's values by key, spelled.
using SpelledValues = std::map<std::string, std::string, std::less<>>;
SpelledValues SpellAll(const engine::StoredValues& values);

/// Stands between the game and its store, and notes in a file what the game loads and every commit, each before the
/// store sees it. Whatever the store holds after the process dies is then one of the states that the file tells of.
class LedgerStore final : public engine::Store {
public:
    LedgerStore(std::shared_ptr<engine::Store> store, const std::filesystem::path& file);
    ~LedgerStore() override;

    engine::StoredValues Load() override;
    void Commit(std::span<const engine::StoredChange> changes) override;
    void Flush() override { store->Flush(); }

    /// A line of its own, such as "ready" once the garage is open.
    void Mark(std::string_view mark);

private:
    void Write(const std::string& line);

    std::shared_ptr<engine::Store> store;
    int descriptor;
};

/// What a ledger tells: the states that the store went through, the first one loaded, and the marks.
struct Ledger {
    /// Reads a ledger that may end in a line cut short, which is left out.
    static Ledger Read(const std::filesystem::path& file);

    /// The states in order. Each after the first differs from the one before it by one commit.
    std::vector<SpelledValues> states;
    /// The keys that each commit named, beside the state that it made.
    std::vector<std::vector<std::string>> committed;
    std::vector<std::string> marks;
};

}  // namespace tarnline::drive
