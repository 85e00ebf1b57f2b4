/*
 * Wraps one SQLite connection, through which load reads and save writes. Loading is arranged to
 * leave the file as it was found, and the settings that prepare it for writing are applied on the
 * first save. Statements go through one runner that records the error code and text of a failure;
 * load uses the code to tell damage from mere trouble with access.
 */
#include "engine/io/StoreFile.h"

#include <algorithm>

#include <sqlite3.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

/// How long to wait for another copy of the game to finish its write.
constexpr int kBusyMilliseconds = 2000;

constexpr auto kIgnore = [](sqlite3_stmt*) {};

// Escapes every byte, so that a '?', '#' or '%' in the path cannot be taken for URI syntax: "a?"
// becomes "file:%61%3F". The parameter makes SQLite treat the file as unchanging, without locks or
// a log.
std::string uriOf(const std::string& path, StoreFile::Access access) {
    std::string uri = "file:";
    for (const unsigned char letter : path) uri += format("%%%02X", letter);
    return access == StoreFile::Access::Frozen ? uri + "?immutable=1" : uri;
}

std::string textOf(sqlite3_stmt* row, int column) {
    // The text must be fetched before its length, because the first call may convert the column. A
    // NULL column gives no pointer and reads as empty.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

void bindText(sqlite3_stmt* statement, int index, const std::string& text) {
    // SQLite must take its own copy: the text may be a temporary that is gone before the statement
    // is stepped.
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// A row is (key, value, is_bool): SQLite keeps the other kinds apart by itself.

Value valueOf(sqlite3_stmt* row) {
    // The flag is tested first because a bool is stored as an integer: 1 reads as true with the
    // flag set and as the int 1 without it.
    if (sqlite3_column_int(row, 2) != 0) return sqlite3_column_int(row, 1) != 0;
    switch (sqlite3_column_type(row, 1)) {
        case SQLITE_INTEGER: return sqlite3_column_int(row, 1);
        case SQLITE_FLOAT: return sqlite3_column_double(row, 1);
        case SQLITE_TEXT: return textOf(row, 1);
        default: return {};
    }
}

void bindRow(sqlite3_stmt* statement, const std::string& key, const Value& value) {
    bindText(statement, 1, key);
    switch (value.kind()) {
        case Value::Kind::Bool:
        case Value::Kind::Int: sqlite3_bind_int(statement, 2, value.asInt()); break;
        case Value::Kind::Double: sqlite3_bind_double(statement, 2, value.asDouble()); break;
        case Value::Kind::String: bindText(statement, 2, value.asString()); break;
        // A parameter left unbound is stored as NULL, which valueOf reads back as a null value.
        default: break;
    }
    sqlite3_bind_int(statement, 3, value.kind() == Value::Kind::Bool);
}

/// SQLite's own check passes a header that names a later file format, and then refuses every write.
bool namesUnknownFormat(sqlite3* database) {
    constexpr int kWriteVersionOffset = 18;
    constexpr unsigned char kLatestVersion = 2;
    sqlite3_file* file = nullptr;
    // Stays 0, which passes, when there is nothing to read, as in an empty file.
    unsigned char version = 0;
    sqlite3_file_control(database, "main", SQLITE_FCNTL_FILE_POINTER, &file);
    if (file && file->pMethods) file->pMethods->xRead(file, &version, 1, kWriteVersionOffset);
    return version > kLatestVersion;
}

void foldLogOnClose(sqlite3* database, bool fold) {
    // The option says not to fold the log, hence the reversed flag.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, fold ? 0 : 1, nullptr);
}

}  // namespace

void StoreFile::Close::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

// Succeeds only if stepping reaches the end of the statement. Finalizing also follows a failed
// prepare, where the statement is null and the call does nothing. The error fields keep the last
// failure and are not cleared by a success.
bool StoreFile::run(const char* sql, auto bind, auto onRow) {
    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr);
    if (result == SQLITE_OK) {
        bind(statement);
        while ((result = sqlite3_step(statement)) == SQLITE_ROW) onRow(statement);
    }
    sqlite3_finalize(statement);
    if (result == SQLITE_DONE) return true;

    errorCode_ = result;
    problem_ = sqlite3_errstr(result);
    return false;
}

bool StoreFile::run(const char* sql) {
    return run(sql, kIgnore, kIgnore);
}

StoreFile::StoreFile(const std::string& path, Access access) {
    sqlite3* database = nullptr;
    const int mode =
        access == Access::Frozen ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const int result =
        sqlite3_open_v2(uriOf(path, access).c_str(), &database, mode | SQLITE_OPEN_URI, nullptr);
    // Ownership is taken before the result is checked, because SQLite usually hands out a
    // connection even when opening fails, and it must be closed. A null connection afterwards
    // tells load and prepareForWriting to give up.
    database_.reset(database);
    if (result != SQLITE_OK) {
        database_.reset();
        problem_ = sqlite3_errstr(result);
        return;
    }
    sqlite3_busy_timeout(database, kBusyMilliseconds);
    foldLogOnClose(database, false);  // A file that turns out damaged must stay as it was found.
    // Must precede the first access to the file, or SQLite would already have set up the shared
    // index on disk.
    if (access == Access::Exclusive) run("PRAGMA locking_mode = EXCLUSIVE");
}

StoreFile::Outcome StoreFile::load(Value::Map& values) {
    if (!database_) return Outcome::Failed;

    // Remains true if the check cannot run at all; the error code then decides between damage and
    // failure.
    bool isIntact = true;
    bool hasTables = false;
    Value::Map loaded;
    const auto noteVerdict = [&](sqlite3_stmt* row) { isIntact = textOf(row, 0) == "ok"; };
    // A file with an empty schema is new, not damaged, so reading the settings is skipped. With
    // anything in the schema, a missing settings table is an error that counts as damage.
    const auto noteTable = [&](sqlite3_stmt*) { hasTables = true; };
    const auto noteValue = [&](sqlite3_stmt* row) { loaded.emplace(textOf(row, 0), valueOf(row)); };
    const bool wasRead = run("PRAGMA integrity_check(1)", kIgnore, noteVerdict) &&
                         run("SELECT 1 FROM sqlite_master", kIgnore, noteTable) &&
                         (!hasTables || run("SELECT key, value, is_bool FROM settings", kIgnore, noteValue));
    // Precedes the test of wasRead, since a bad verdict arrives as an ordinary row without any
    // error. The caller's map is replaced only once all checks have passed.
    if (!isIntact || namesUnknownFormat(database_.get())) return Outcome::Damaged;
    if (!wasRead) {
        // The plain error is a table or a column that is not there.
        const bool isDamage =
            errorCode_ == SQLITE_CORRUPT || errorCode_ == SQLITE_NOTADB || errorCode_ == SQLITE_ERROR;
        return isDamage ? Outcome::Damaged : Outcome::Failed;
    }
    values = std::move(loaded);
    return Outcome::Done;
}

bool StoreFile::prepareForWriting() {
    // The steps below run until they succeed once; after a failure the next save tries them again.
    if (preparedForWriting_ || !database_) return preparedForWriting_;
    foldLogOnClose(database_.get(), true);
    // With a write-ahead log, a commit survives a kill without waiting for the disk.
    preparedForWriting_ =
        run("PRAGMA journal_mode = WAL") && run("PRAGMA synchronous = NORMAL") &&
        run("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value, is_bool) WITHOUT ROWID");
    return preparedForWriting_;
}

bool StoreFile::save(const Value::Map& values) {
    // Takes the write lock at the start, waiting up to the busy timeout, so another writer is met
    // before any row is written. An empty map still creates the table and commits, which
    // Store::open relies on.
    if (!prepareForWriting() || !run("BEGIN IMMEDIATE")) return false;

    const auto saveRow = [this](const auto& entry) {
        const auto bind = [&](sqlite3_stmt* statement) { bindRow(statement, entry.first, entry.second); };
        return run("REPLACE INTO settings VALUES (?, ?, ?)", bind, kIgnore);
    };
    if (std::ranges::all_of(values, saveRow) && run("COMMIT")) return true;
    // Bypasses run, so that problem() still gives the reason for the failed write and not the
    // outcome of the rollback.
    sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

}  // namespace engine
