/*
 * Keeps settings in two maps: one answers reads, the other gathers what has been set since the
 * last successful flush. Opening first closes, then loads the file, sets a damaged one aside, and
 * saves an empty batch to create the file and try writing to it. If a file exists but cannot be
 * used, the path stays set without a connection, so reads and writes go on in memory while flushes
 * fail.
 */
#include "engine/io/Store.h"

#include <cstdio>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/StoreFile.h"

namespace engine {
namespace {

using Access = StoreFile::Access;
using Outcome = StoreFile::Outcome;

/// Makes copies of the game take turns at creating the file or setting it aside.
class FolderLock {
public:
    // Locks the folder because the file itself may be absent or about to be renamed. Closing the
    // descriptor gives up the lock. If the folder cannot be opened, work goes on without one.
    explicit FolderLock(const std::string& folder)
        : descriptor_(::open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (descriptor_ >= 0) flock(descriptor_, LOCK_EX);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }

private:
    int descriptor_;
};

// Moves to the next way of opening only after a failure; a verdict of damage is final. Each
// connection is a temporary, closed before the next one opens.
Outcome loadSomehow(const std::string& path, Value::Map& values) {
    Outcome outcome = Outcome::Failed;
    for (const Access access : {Access::Shared, Access::Exclusive, Access::Frozen}) {
        if (outcome == Outcome::Failed) outcome = StoreFile(path, access).load(values);
    }
    return outcome;
}

bool setAside(const std::string& path) {
    std::string newPath;
    // Looks for a free name first, because rename would silently replace an earlier damaged copy.
    // With damaged-1 taken, the file becomes damaged-2.
    for (int number = 1; newPath.empty() || access(newPath.c_str(), F_OK) == 0; ++number) {
        newPath = format("%s.damaged-%d", path.c_str(), number);
    }
    if (std::rename(path.c_str(), newPath.c_str()) != 0) return false;
    // SQLite finds the log by the main file's name, and it may hold commits not yet in that file,
    // so the two move together. Often there is none, so the result is ignored. The index beside
    // them can be rebuilt and is dropped.
    std::rename((path + "-wal").c_str(), (newPath + "-wal").c_str());
    files::remove(path + "-shm");
    log("The saved settings were damaged. They are kept as %s, and the game starts afresh.", newPath.c_str());
    return true;
}

}  // namespace

Store& Store::shared() {
    static Store store;
    return store;
}

Store::Store() = default;

Store::~Store() {
    close();
}

void Store::open(const std::string& path) {
    close();
    path_ = path;

    // Held until this function returns, so that loading, setting aside and creating the file are
    // one turn.
    const FolderLock lock(files::sibling(path, "."));
    const Outcome outcome = loadSomehow(path, values_);
    // A file that is there but could not be read may hold the player's progress, so it is never written to.
    if (outcome == Outcome::Damaged && !setAside(path)) return reportFailure("the file is damaged");
    if (outcome == Outcome::Failed && access(path.c_str(), F_OK) == 0)
        return reportFailure("the file is unreadable");

    file_ = std::make_unique<StoreFile>(path, Access::Shared);
    if (!file_->save({})) reportFailure(file_->problem());
}

// The flush must come first, as it needs the path, the connection and the pending writes cleared
// below. Writes it cannot save are lost here.
void Store::close() {
    flush();
    file_.reset();
    values_.clear();
    pending_.clear();
    path_.clear();
    failureReported_ = false;
}

const Value& Store::find(std::string_view key) const {
    static const Value kAbsent;
    const auto entry = values_.find(key);
    return entry != values_.end() ? entry->second : kAbsent;
}

// The fallback stands in for an absent or null value only. A text that is no number reads as 0.
int Store::getInt(std::string_view key, int fallback) const {
    const Value& value = find(key);
    return value.isNull() ? fallback : value.asInt();
}

bool Store::getBool(std::string_view key, bool fallback) const {
    const Value& value = find(key);
    return value.isNull() ? fallback : value.asBool();
}

float Store::getFloat(std::string_view key, float fallback) const {
    const Value& value = find(key);
    return value.isNull() ? fallback : value.asFloat();
}

double Store::getDouble(std::string_view key, double fallback) const {
    const Value& value = find(key);
    return value.isNull() ? fallback : value.asDouble();
}

std::string Store::getString(std::string_view key, std::string_view fallback) const {
    const Value& value = find(key);
    return value.isNull() ? std::string(fallback) : value.asString();
}

void Store::set(std::string_view key, Value value) {
    // Copies the value here before the next line moves it away.
    pending_.insert_or_assign(std::string(key), value);
    values_.insert_or_assign(std::string(key), std::move(value));
}

bool Store::flush() {
    // Without a path there is nothing to commit to: pending writes are dropped, the call succeeds,
    // and the values stay readable.
    const bool hasWork = !path_.empty() && !pending_.empty();
    if (hasWork && !(file_ && file_->save(pending_))) {
        if (file_) reportFailure(file_->problem());
        return false;
    }
    pending_.clear();
    return true;
}

void Store::reportFailure(const std::string& problem) {
    if (!failureReported_)
        log("Cannot save to %s (%s). The game plays on without saving.", path_.c_str(), problem.c_str());
    failureReported_ = true;
}

}  // namespace engine
