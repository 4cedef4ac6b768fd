#pragma once

#include <map>
#include <span>
#include <string>
#include <variant>

namespace engine {

/// The empty alternative is a key that has been deleted.
using StoredValue = std::variant<std::monostate, int, float, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

struct StoredChange {
    std::string key;
    StoredValue value;
};

/// Where `Prefs` keeps its values from one run to the next.
class Store {
public:
    virtual ~Store() = default;

    virtual StoredValues Load() = 0;
    /// Keeps all of the changes or none, and does not wait for that.
    virtual void Commit(std::span<const StoredChange> changes) = 0;
    /// Waits until all that was committed is safe, or has failed.
    virtual void Flush() = 0;
};

/// Lasts for as long as somebody holds it, which may be longer than one engine.
class MemoryStore final : public Store {
public:
    StoredValues Load() override { return values; }
    void Commit(std::span<const StoredChange> changes) override {
        for (const StoredChange& change : changes) values[change.key] = change.value;
    }
    void Flush() override {}

private:
    StoredValues values;
};

}  // namespace engine
