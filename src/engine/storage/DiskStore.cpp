/*
 * Takes changes from the game in memory and has one thread write them to the database. Commit
 * marks slots as fresh under the mutex and signals; Serve wakes, has CollectFresh copy them to
 * unsaved, and saves with the mutex released. Flush and the destructor raise flags that the same
 * loop answers with a synced save. Values whose write failed are kept and tried again.
 */
#include "engine/storage/DiskStore.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include "engine/platform/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::milliseconds retryInterval(500);

[[noreturn]] void FailToUse(const fs::path& folder, std::string_view reason) {
    throw StoreError(fmt::format("cannot save the game in {}: {}", folder.string(), reason));
}

/// The system lets go of the lock when the process ends, however it ends.
int LockFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) FailToUse(folder, error.message());
    if (access(folder.c_str(), W_OK) != 0) FailToUse(folder, std::generic_category().message(errno));

    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) FailToUse(folder, std::generic_category().message(errno));
    // Without LOCK_NB a second copy would hang here. Only EWOULDBLOCK means that another process
    // holds the lock.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw StoreError(fmt::format("another copy of the game is already running on {}", folder.string()));
    }
    return descriptor;
}

/// Gives the new name, which no earlier casualty has.
fs::path SetAside(const fs::path& file) {
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = fmt::format("{}.unreadable-{}", file.string(), number);
    }
    // The log goes first. In the other order, a death between the two renames would leave the old
    // log beside the name that the new database takes.
    for (const char* ending : {"-wal", ""}) {
        const fs::path part = file.string() + ending;
        std::error_code error;
        if (fs::exists(part)) fs::rename(part, aside.string() + ending, error);
        if (error) FailToUse(file.parent_path(), error.message());
    }
    return aside;
}

Database Open(const fs::path& file, bool maySetAside = true) {
    try {
        return Database(file);
    } catch (const DatabaseError& error) {
        if (!error.unreadable || !maySetAside) FailToUse(file.parent_path(), error.what());
        Log::Error(fmt::format("the saved game cannot be read ({}). It is kept as {}, and a new one begins",
                               error.what(), SetAside(file).string()));
        // Passing false ends the recursion: if the new file proves unreadable too, the result is a
        // StoreError and not endless renaming.
        return Open(file, false);
    }
}

}  // namespace

// The order of the members matters: the folder is locked before the database is opened, and the
// thread starts when all it uses exists.
DiskStore::DiskStore(const fs::path& folder)
    : file(folder / fileName), folderLock(LockFolder(folder)), database(Open(file)), writer(&DiskStore::Serve, this) {}

DiskStore::~DiskStore() {
    {
        const std::scoped_lock lock(mutex);
        stopping = true;
    }
    signal.notify_all();
    writer.join();
    if (!unsaved.empty()) Log::Error("the latest progress could not be saved, and is lost");
}

StoredValues DiskStore::Load() {
    Flush();
    return database.ReadAll();
}

void DiskStore::Commit(std::span<const StoredChange> changes) {
    {
        const std::scoped_lock lock(mutex);
        for (const StoredChange& change : changes) {
            // Later commits overwrite the slot: 5 and then 6 under one key, before the writer
            // wakes, reach the disk as 6 alone.
            Slot& slot = slots[change.key];
            slot.value = change.value;
            slot.fresh = true;
        }
        anyFresh = true;
    }
    signal.notify_all();
}

void DiskStore::Flush() {
    std::unique_lock lock(mutex);
    flushing = true;
    signal.notify_all();
    // The wait ends after an attempt to save, even a failed one, so a full disk does not hang the
    // caller.
    signal.wait(lock, [this] { return !flushing; });
}

void DiskStore::Serve() {
    std::unique_lock lock(mutex);
    for (bool last = false; !last;) {
        if (failing) {
            // New commits do not cut this wait short; they join the next attempt.
            signal.wait_for(lock, retryInterval, [this] { return flushing || stopping; });
        } else {
            signal.wait(lock, [this] { return anyFresh || flushing || stopping; });
        }
        // Both flags are read before the values are collected and under the same lock, so what was
        // committed ahead of a flush or the end is in this save.
        const bool awaited = flushing;
        last = stopping;
        CollectFresh();

        lock.unlock();
        Save(awaited || last);
        lock.lock();

        if (awaited) {
            flushing = false;
            signal.notify_all();
        }
    }
}

void DiskStore::CollectFresh() {
    anyFresh = false;
    for (auto& [key, slot] : slots) {
        if (std::exchange(slot.fresh, false)) unsaved[key] = slot.value;
    }
}

void DiskStore::Save(bool sync) {
    try {
        if (!unsaved.empty()) database.Write(unsaved);
        // A throw from Write skips this, so the values wait for the next attempt, where newer ones
        // replace them key by key.
        unsaved.clear();
        if (sync) database.Sync();
        if (std::exchange(failing, false)) Log::Warning("the game is being saved again");
    } catch (const DatabaseError& error) {
        if (std::exchange(failing, true)) return;
        Log::Error(fmt::format("cannot save to {} ({}); is the disk full? Trying again", file.string(), error.what()));
    }
}

}  // namespace engine
