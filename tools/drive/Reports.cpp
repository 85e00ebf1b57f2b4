/*
 * Builds each report by hand as one line of JSON, with quote escaping the strings and listOf
 * joining the described elements. The figures are read at the moment of the call. screenContents
 * throws once the game has exited, because it asks the driver for the scene.
 */
#include "drive/Reports.h"

#include "drive/Screen.h"
#include "engine/base/Log.h"
#include "engine/io/Store.h"
#include "engine/scene/Scene.h"

namespace drive::reports {
namespace {

using engine::format;

std::string quote(std::string_view text) {
    std::string json = "\"";
    for (const char letter : text) {
        if (letter == '"' || letter == '\\') {
            json += {'\\', letter};
        } else if (letter == '\n') {
            json += "\\n";
        } else if (static_cast<unsigned char>(letter) < ' ') {
            json += format("\\u%04x", letter);
        } else {
            json += letter;
        }
    }
    return json + '"';
}

std::string listOf(const auto& elements, auto describe) {
    std::string json;
    // The comma depends on json having text already, so describe must not return an empty string.
    for (const auto& element : elements) json += (json.empty() ? "" : ", ") + describe(element);
    return "[" + json + "]";
}

std::string describeItem(const screen::Item& item) {
    const engine::Vec2 position = item.node->worldPosition();
    return format(R"({"%s": %s, "x": %ld, "y": %ld})",
                  item.kind == screen::Item::Kind::Text ? "text" : "picture", quote(item.name).c_str(),
                  std::lround(position.x), std::lround(position.y));
}

}  // namespace

std::string storedValue(std::string_view key) {
    const engine::Value& value = engine::Store::shared().find(key);
    const bool isText = value.kind() == engine::Value::Kind::String;
    // Only strings are quoted; other kinds go in as bare text, so the number 3 and the string "3"
    // stay distinct.
    const std::string json = value.isNull() ? "null" : isText ? quote(value.asString()) : value.asString();
    return format(R"({"value": %s})", json.c_str());
}

std::string screenContents(const Driver& driver) {
    const std::string scene = quote(driver.scene().name());
    return format(R"({"scene": %s, "nodes": %s})", scene.c_str(),
                  listOf(screen::items(), describeItem).c_str());
}

std::string statistics(const Driver& driver) {
    const int drawCalls = driver.drawCalls();
    // Comes after the frame has been recorded and before liveCount is read, so the count leaves
    // out what is released here.
    engine::Object::releaseUnheld();
    const auto describeName = [](const std::string& name) { return quote(screen::stableName(name)); };
    return format(R"({"draw_calls": %d, "live_objects": %zu, "missing": %s})", drawCalls,
                  engine::Object::liveCount(), listOf(engine::missingResources(), describeName).c_str());
}

}  // namespace drive::reports
