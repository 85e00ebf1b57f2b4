/*
 * Saves drawings as the game's numbered picture files and reads its JSON tables. A flipbook is a
 * run of sprites, each drawn at its own phase, and both ways of saving share one quality.
 */
#include "assets/tdef/Flipbook.h"

#include <sstream>

#include <json/reader.h>

namespace assets::tdef {
namespace {

constexpr int kQuality = 60;

}  // namespace

void saveSprite(const std::string& name, int width, int height, const Drawing& drawing) {
    saveDenseDrawing(name, centred(width, height), drawing, kQuality, 1);
}

void saveFlipbook(const Flipbook& flipbook, const std::function<void(Canvas&, double phase)>& drawing) {
    for (int frame = 0; frame < flipbook.frames; ++frame) {
        // Dividing by the count, not the count less one, leaves out phase 1, which would repeat
        // the first frame: four frames give 0, 0.25, 0.5 and 0.75.
        const double phase = static_cast<double>(frame) / flipbook.frames;
        saveSprite(numbered(flipbook.prefix, frame), flipbook.width, flipbook.height,
                   [&](Canvas& canvas) { drawing(canvas, phase); });
    }
}

Json::Value readJson(const std::string& name) {
    Json::Value root;
    std::istringstream(readContent("tdef/" + name)) >> root;
    return root;
}

int numberIn(const Json::Value& text) {
    // Throws on text that does not start with a number, but ignores what follows one: "12px" gives
    // 12.
    return std::stoi(text.asString());
}

}  // namespace assets::tdef
