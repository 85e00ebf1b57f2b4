/*
 * Takes the language from the first locale variable that is set and not empty, without looking at
 * the later ones.
 */
#include "engine/platform/Language.h"

#include <cstdlib>
#include <string_view>

namespace engine {

Language deviceLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || *value == '\0') continue;

        const std::string_view locale = value;
        // "zh_CN.UTF-8" gives "zh", and a value with no separator is used whole.
        const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
        if (code == "zh") return Language::Chinese;
        return code == "en" || code == "C" || code == "POSIX" ? Language::English : Language::Other;
    }
    return Language::English;
}

}  // namespace engine
