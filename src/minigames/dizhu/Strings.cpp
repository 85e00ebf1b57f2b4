/*
 * Reads the whole table on each call and overwrites a default text only where the table has an
 * entry.
 */
#include "minigames/dizhu/Strings.h"

#include "engine/io/PropertyList.h"

namespace dizhu {

Strings Strings::read() {
    const engine::Value table = engine::readPropertyList("strings.xml").value_or(engine::Value());
    const auto readText = [&](std::string_view key, std::string& text) {
        if (!table[key].isNull()) text = table[key].asString();
    };

    // The names have no default here; `RunTimeData::setUp` replaces a list that is too short.
    Strings strings;
    for (const engine::Value& name : table["name_list"].asArray()) strings.names.push_back(name.asString());
    readText("tipinfo", strings.nothingToPlay);
    readText("name", strings.nameHeading);
    readText("score", strings.scoreHeading);
    return strings;
}

}  // namespace dizhu
