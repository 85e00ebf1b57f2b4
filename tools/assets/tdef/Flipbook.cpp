#include "assets/tdef/Flipbook.h"

#include <sstream>

#include <json/reader.h>

namespace assets::tdef {

void saveFlipbook(const Flipbook& flipbook, Animated drawing) {
    for (int frame = 0; frame < flipbook.frames; ++frame) {
        const double phase = static_cast<double>(frame) / flipbook.frames;
        savePicture(
            numbered(flipbook.prefix, frame),
            renderCentered(flipbook.width, flipbook.height, [&](Canvas& canvas) { drawing(canvas, phase); }));
    }
}

Json::Value readJson(const std::string& name) {
    Json::Value root;
    std::istringstream(readContent("tdef/" + name)) >> root;
    return root;
}

int numberIn(const Json::Value& text) {
    return std::stoi(text.asString());
}

}  // namespace assets::tdef
