// One saved value: its key and what it reads as until something is stored.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/io/Store.h"

namespace vortle {

template <class T>
struct Setting {
    std::string_view key;
    T fallback{};

    auto get() const {
        const engine::Store& store = engine::Store::shared();
        if constexpr (std::is_same_v<T, bool>) {
            return store.getBool(key, fallback);
        } else if constexpr (std::is_same_v<T, int>) {
            return store.getInt(key, fallback);
        } else {
            return store.getString(key, fallback);
        }
    }

    /// Changes the value in memory; a later flush commits it.
    void write(const auto& value) const { engine::Store::shared().set(key, value); }

    /// Writes the value and commits it.
    void save(const auto& value) const {
        write(value);
        engine::Store::shared().flush();
    }
};

}  // namespace vortle
