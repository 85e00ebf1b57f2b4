// One connection to the SQLite file behind a Store. Several processes may have the file open at once.
#pragma once

#include <memory>
#include <string>

#include "engine/io/Value.h"

struct sqlite3;

namespace engine {

class StoreFile {
public:
    /// From the usual way to open the file down to the one that needs least of the disk.
    enum class Access {
        Shared,     ///< Alongside other processes. Needs room for an index file.
        Exclusive,  ///< Keeps that index in memory, so it works on a full disk.
        Frozen,     ///< Reads the main file alone, so it works in a read-only folder.
    };
    enum class Outcome { Done, Damaged, Failed };

    StoreFile(const std::string& path, Access access);

    /// Checks the whole file and reads it, changing nothing. An empty file has no values.
    [[nodiscard]] Outcome load(Value::Map& values);
    /// Writes all of the values or none.
    [[nodiscard]] bool save(const Value::Map& values);
    /// Why the last of those two failed.
    const std::string& problem() const { return problem_; }

private:
    struct Close {
        void operator()(sqlite3* database) const;
    };

    /// Runs one statement, with `bind` called before and `onRow` for each row, and notes a failure.
    bool run(const char* sql, auto bind, auto onRow);
    bool run(const char* sql);
    bool prepareForWriting();

    std::unique_ptr<sqlite3, Close> database_;
    bool preparedForWriting_ = false;
    int errorCode_ = 0;
    std::string problem_;
};

}  // namespace engine
