// A data table: a file and the keys of its rows. Nothing is cached; each look-up reads the file.
#pragma once

#include <string>

#include "minigames/tdef/data/ReaderJson.h"

namespace tdef {

class Info {
public:
    static Info create(engine::Value::Array ids, std::string file);

    /// Both are empty for an index that has no key.
    [[nodiscard]] Row GetIntInfoVectorByID(int index) const;
    [[nodiscard]] Row GetStringInfoVectorByID(int index) const;

    bool hasKey(int index) const { return index >= 0 && index < std::ssize(ids_); }
    const std::string& file() const { return file_; }

private:
    engine::Value::Array ids_;
    std::string file_;
};

}  // namespace tdef
