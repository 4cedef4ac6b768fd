#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/storage/Store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, bool unreadable) : runtime_error(message), unreadable(unreadable) {}

    /// The fault lies with the file, and not with the disk or the folder.
    bool unreadable;
};

/// One SQLite file of keys and values. Everything here may wait for the disk, and may throw a `DatabaseError`.
class Database {
public:
    /// Makes the file if there is none. One that turns out to be unreadable is left as it was found.
    explicit Database(const std::filesystem::path& file);

    StoredValues ReadAll();
    /// In one transaction, which from then on survives the death of the process.
    void Write(const StoredValues& changes);
    /// Makes what was written survive a power cut too.
    void Sync();

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    void CheckIntegrity(const std::filesystem::path& file);
    void WriteRows(const StoredValues& changes);
    Statement Prepare(const char* sql);
    void Execute(const char* sql);
    int Check(int result);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace engine
