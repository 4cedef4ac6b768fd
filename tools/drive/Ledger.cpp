/*
 * Records what passes between a game and its store as lines of JSON, and rebuilds the store's
 * states from them. LedgerStore writes an object with the one member "load", "commit" or "mark"
 * per line, and passes loads and commits on to the store that it wraps. Ledger::Read replays those
 * lines: the load gives the first state, and each commit is applied to a copy of the state before
 * it. Values go through Spell on the way in, and a deleted key is a JSON null, which keeps it
 * apart from an empty text, "s:".
 */
#include "drive/Ledger.h"

#include <fstream>

#include <fcntl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "drive/Driver.h"

namespace tarnline::drive {

using namespace engine;
using Json = nlohmann::json;

namespace {

Json Spelled(const StoredValues& values) {
    Json object = Json::object();
    for (const auto& [key, value] : values) {
        object[key] = std::holds_alternative<std::monostate>(value) ? Json() : Json(Spell(value));
    }
    return object;
}

Json Spelled(std::span<const StoredChange> changes) {
    Json object = Json::object();
    for (const StoredChange& change : changes) {
        // If a commit names a key twice, the later value replaces the earlier one.
        object[change.key] = std::holds_alternative<std::monostate>(change.value) ? Json() : Json(Spell(change.value));
    }
    return object;
}

}  // namespace

std::string Spell(const StoredValue& value) {
    if (const int* whole = std::get_if<int>(&value)) return fmt::format("i:{}", *whole);
    // Hexadecimal digits give the float exactly, so 1.5 becomes "f:0x1.8p+0" and reads back as the
    // same value, with no rounding to blur a comparison.
    if (const float* real = std::get_if<float>(&value)) return fmt::format("f:{:a}", *real);
    if (const std::string* text = std::get_if<std::string>(&value)) return "s:" + *text;
    return {};
}

StoredValue Unspell(std::string_view spelling) {
    // `substr(2)` would throw on a spelling shorter than its two-character prefix, such as the
    // empty one of a deleted key.
    const std::string rest(spelling.size() < 2 ? std::string_view() : spelling.substr(2));
    if (spelling.starts_with("i:")) return std::stoi(rest);
    if (spelling.starts_with("f:")) return std::strtof(rest.c_str(), nullptr);
    if (spelling.starts_with("s:")) return rest;
    return {};
}

SpelledValues SpellAll(const StoredValues& values) {
    SpelledValues spelled;
    for (const auto& [key, value] : values) {
        // Deleted keys are left out, as Read erases them, so that the result can be compared with
        // a ledger's state.
        if (!std::holds_alternative<std::monostate>(value)) spelled.emplace(key, Spell(value));
    }
    return spelled;
}

LedgerStore::LedgerStore(std::shared_ptr<Store> store, const std::filesystem::path& file)
    : store(std::move(store)),
      descriptor(open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644)) {
    if (descriptor < 0) throw Failure(fmt::format("cannot write the ledger {}", file.string()));
}

LedgerStore::~LedgerStore() {
    close(descriptor);
}

StoredValues LedgerStore::Load() {
    StoredValues values = store->Load();
    Write(Json{{"load", Spelled(values)}}.dump(-1, ' ', false, Json::error_handler_t::replace));
    return values;
}

void LedgerStore::Commit(std::span<const StoredChange> changes) {
    // The ledger must come first. A process killed between these two lines leaves a ledger one
    // commit ahead of the store, never behind it, and if the write throws, the store does not get
    // the commit.
    Write(Json{{"commit", Spelled(changes)}}.dump(-1, ' ', false, Json::error_handler_t::replace));
    store->Commit(changes);
}

void LedgerStore::Mark(std::string_view mark) {
    Write(Json{{"mark", mark}}.dump());
}

// One write a line: a process that is killed leaves whole lines, as the system finishes a write that it has begun.
void LedgerStore::Write(const std::string& line) {
    const std::string whole = line + '\n';
    if (write(descriptor, whole.data(), whole.size()) != static_cast<ssize_t>(whole.size())) {
        throw Failure("cannot write the ledger");
    }
}

Ledger Ledger::Read(const std::filesystem::path& file) {
    Ledger ledger;
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) {
        const Json entry = Json::parse(line, nullptr, false);
        if (entry.is_discarded() || !entry.is_object() || entry.empty()) break;
        if (const auto mark = entry.find("mark"); mark != entry.end()) {
            ledger.marks.push_back(mark->get<std::string>());
            continue;
        }
        const bool loaded = entry.contains("load");
        // The first entry that is not a mark must be the load, and no second load may follow.
        // Marks can stand anywhere, as they are dealt with above.
        if (loaded != ledger.states.empty()) throw Failure(fmt::format("{} is no ledger", file.string()));
        SpelledValues state = loaded ? SpelledValues() : ledger.states.back();
        std::vector<std::string> keys;
        // The entry's one member holds the changes. On a state of a = "i:1", a commit of a = null
        // and b = "i:2" leaves only b, while both names go into `keys`.
        for (const auto& [key, value] : entry.begin().value().items()) {
            keys.push_back(key);
            if (value.is_null()) {
                state.erase(key);
            } else {
                state.insert_or_assign(key, value.get<std::string>());
            }
        }
        ledger.states.push_back(std::move(state));
        // Pushed in step with `states`, so one index serves both; index 0 holds the keys that were
        // loaded.
        ledger.committed.push_back(std::move(keys));
    }
    return ledger;
}

}  // namespace tarnline::drive
