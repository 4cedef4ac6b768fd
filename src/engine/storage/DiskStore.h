#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/platform/Descriptor.h"
#include "engine/storage/Database.h"
#include "engine/storage/Store.h"

namespace engine {

/// The game cannot keep its data in that folder. The message is one line for the player.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Keeps the values in a database in the data folder. A thread of its own does the writing; when that falls behind, or
/// the disk fails for a while, several commits go into one transaction.
class DiskStore final : public Store {
public:
    static constexpr const char* fileName = "prefs.db";

    /// Makes the folder, and holds it against other copies of the game. Throws a `StoreError`.
    /// A file that cannot be read is renamed and reported, and the store starts empty.
    explicit DiskStore(const std::filesystem::path& folder);
    ~DiskStore() override;

    StoredValues Load() override;
    void Commit(std::span<const StoredChange> changes) override;
    void Flush() override;

private:
    /// A key's slot stays once it is made, so that writing the key again allocates nothing.
    struct Slot {
        StoredValue value;
        bool fresh = false;
    };

    void Serve();
    void CollectFresh();
    void Save(bool sync);

    const std::filesystem::path file;
    const Descriptor folderLock;
    Database database;

    // Shared with the writer.
    std::mutex mutex;
    std::condition_variable signal;
    std::map<std::string, Slot, std::less<>> slots;
    bool anyFresh = false;
    bool flushing = false;
    bool stopping = false;

    // The writer's own.
    StoredValues unsaved;
    bool failing = false;
    std::thread writer;
};

}  // namespace engine
