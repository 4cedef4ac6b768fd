/*
 * Keeps key-value pairs in one SQLite table and turns SQLite's errors into exceptions. The
 * constructor opens and examines the file before it changes anything in it, then switches it to a
 * write-ahead log. Statements go through Prepare or Execute, and their results through Check,
 * which tells faults of the file from others. Write makes a batch one transaction, and Sync moves
 * the log into the file.
 */
#include "engine/storage/Database.h"

#include <sqlite3.h>

namespace engine {
namespace {

std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    // The size is asked for after the text, since fetching the text may convert the column. With
    // it, NUL bytes inside a value are kept.
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

StoredValue ValueAt(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return sqlite3_column_int(row, column);
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
        case SQLITE_NULL:
            // What SQLite makes of a NaN.
            return std::numeric_limits<float>::quiet_NaN();
        default: return TextAt(row, column);
    }
}

// SQLITE_STATIC makes SQLite keep the pointer without copying, so the text must live until the
// statement has been stepped.
int BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

int BindValue(sqlite3_stmt* statement, int index, const StoredValue& value) {
    if (const int* whole = std::get_if<int>(&value)) return sqlite3_bind_int(statement, index, *whole);
    if (const float* real = std::get_if<float>(&value)) return sqlite3_bind_double(statement, index, *real);
    return BindText(statement, index, std::get<std::string>(value));
}

}  // namespace

Database::Database(const std::filesystem::path& file) : connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    // SQLite hands out a connection even when opening fails. It is owned before the check, so that
    // it gets closed and Check can read its message.
    connection.reset(opened);
    Check(result);
    if (sqlite3_db_readonly(opened, "main")) throw DatabaseError("the file is read-only", false);

    // Closing would otherwise fold the log into a file that may be damaged.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Being alone, the log needs no shared memory, which not every file system has.
    Execute("PRAGMA locking_mode = EXCLUSIVE");
    CheckIntegrity(file);
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    // The value column has no declared type, so integers, reals and texts are stored as they were
    // bound, and ValueAt can tell them apart.
    Execute("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    // A table of that name but of another shape fails here, while the file can still be set aside.
    ReadAll();
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void Database::CheckIntegrity(const std::filesystem::path& file) {
    const Statement check = Prepare("PRAGMA quick_check(1)");
    Check(sqlite3_step(check.get()));
    if (TextAt(check.get(), 0) != "ok") throw DatabaseError("the file is damaged", true);

    // SQLite writes whole pages, and reads what a file cut inside a page has lost as zeros, unseen by its own checks:
    // the key or the value that ended there would read as another.
    const Statement pageSize = Prepare("PRAGMA page_size");
    Check(sqlite3_step(pageSize.get()));
    const auto page = static_cast<uintmax_t>(sqlite3_column_int64(pageSize.get(), 0));
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(file, error);
    // With pages of 4096 bytes, a size of 8192 passes and 10000 fails, as 1808 are left over. A
    // new, empty file passes too.
    if (!error && page > 0 && size % page != 0) {
        throw DatabaseError("the file is cut short", true);
    }
}

StoredValues Database::ReadAll() {
    StoredValues values;
    const Statement rows = Prepare("SELECT key, value FROM prefs");
    while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) values[TextAt(rows.get(), 0)] = ValueAt(rows.get(), 1);
    return values;
}

void Database::Write(const StoredValues& changes) {
    try {
        Execute("BEGIN");
        WriteRows(changes);
        Execute("COMMIT");
    } catch (const DatabaseError&) {
        // Execute is bypassed: SQLite may have rolled back already, and a throw from here would
        // replace the first error.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::WriteRows(const StoredValues& changes) {
    const Statement put = Prepare("INSERT OR REPLACE INTO prefs (key, value) VALUES (?, ?)");
    const Statement erase = Prepare("DELETE FROM prefs WHERE key = ?");
    for (const auto& [key, value] : changes) {
        const bool deleted = std::holds_alternative<std::monostate>(value);
        sqlite3_stmt* statement = deleted ? erase.get() : put.get();
        Check(BindText(statement, 1, key));
        if (!deleted) Check(BindValue(statement, 2, value));
        Check(sqlite3_step(statement));
        // Until it is reset, a stepped statement refuses the bindings of the next row.
        sqlite3_reset(statement);
    }
}

void Database::Sync() {
    // With synchronous at NORMAL a commit does not wait for the disk. The checkpoint syncs the
    // log, then copies it into the database.
    Execute("PRAGMA wal_checkpoint");
}

Database::Statement Database::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

void Database::Execute(const char* sql) {
    Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr));
}

int Database::Check(int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    // SQLITE_ERROR is included because a prefs table without the expected columns fails with it. A
    // full disk or a busy file is not counted as the file's fault.
    const bool unreadable = result == SQLITE_NOTADB || result == SQLITE_CORRUPT || result == SQLITE_ERROR;
    throw DatabaseError(sqlite3_errmsg(connection.get()), unreadable);
}

}  // namespace engine
