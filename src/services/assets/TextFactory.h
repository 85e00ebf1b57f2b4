// The game's texts by key, read from the packaged table on first use.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace vortle {

class TextFactory {
public:
    static TextFactory* sharedInstance();
    static void purge();

    /// "Undefined" when the table lacks the key.
    const std::string& get(std::string_view key) const;

private:
    void init();

    std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace vortle
