// Integers in the saved settings. Writes are not flushed.
#pragma once

#include <string_view>

#include "engine/io/Store.h"

namespace tdef {

class RecordManager {
public:
    /// 0 when absent.
    static int GetKeyNum(std::string_view key) { return engine::Store::shared().getInt(key); }
    static void SetKeyNum(std::string_view key, int number) { engine::Store::shared().set(key, number); }
    static void ResetKeyNum(std::string_view key) { SetKeyNum(key, 0); }
};

}  // namespace tdef
