/*
 * Makes sprites and bitmap labels and hands them to engine::place with their parent, position and
 * z. addStarTotal builds on both helpers and has to place the label before the star, whose
 * position is measured from it.
 */
#include "modes/screens/Widgets.h"

#include "engine/base/Log.h"
#include "engine/scene/Place.h"
#include "engine/text/BitmapLabel.h"
#include "services/assets/AssetsHelper.h"
#include "services/layout/Layout.h"

namespace vortle {

using engine::Vec2;

engine::Sprite* addPicture(engine::Node* parent, std::string_view frame, int z, Vec2 position) {
    return engine::place(*parent, engine::Sprite::createWithFrameName(frame), position, z);
}

engine::Label* addLabel(engine::Node* parent, std::string_view text, const char* font, int z, Vec2 position) {
    return engine::place(*parent, engine::BitmapLabel::create(text, font), position, z);
}

void addStarTotal(engine::Node* parent, int earned, int possible, int y) {
    const auto* label = addLabel(parent, engine::format("%d/%d", earned, possible),
                                 AssetsHelper::FONT_DEFAULT, 1, {Layout::TOTAL_STAR_X, y});
    // Measured from the label's right edge, so "9/60" and "120/180" keep the same distance to the
    // star.
    addPicture(parent, "star.png", 1, {label->boundingBox().right() + Layout::TOTAL_STAR_GAP, y});
}

}  // namespace vortle
