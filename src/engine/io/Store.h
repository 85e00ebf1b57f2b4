// Saved settings: typed values under string keys. Reads and writes work in memory; `flush` commits the
// writes to a file, where they survive a kill. Whatever happens to the file, the store goes on working.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/io/Value.h"

namespace engine {

class StoreFile;

class Store {
public:
    /// The game's store. It lives in memory alone until it is opened.
    static Store& shared();

    Store();
    /// Flushes.
    ~Store();

    /// Closes the store, then takes the values of this file, which is made when absent. A damaged file is
    /// set aside under another name and the store starts empty.
    void open(const std::string& path);
    /// Flushes, lets go of the file and forgets every value.
    void close();

    /// Null when the key is absent.
    const Value& find(std::string_view key) const;

    int getInt(std::string_view key, int fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    double getDouble(std::string_view key, double fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    /// Takes a bool, an int, a real number or a text.
    void set(std::string_view key, Value value);

    /// Commits the pending writes, all or none. Ones that fail stay pending; the failure is logged once.
    bool flush();

private:
    void reportFailure(const std::string& problem);

    Value::Map values_;
    Value::Map pending_;
    std::string path_;
    std::unique_ptr<StoreFile> file_;
    bool failureReported_ = false;
};

}  // namespace engine
