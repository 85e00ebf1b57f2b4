/*
 * Turns an id and the choice of bottom side into a sprite, whose picture follows from the piece's
 * colour and type.
 */
#include "minigames/chess/Stone.h"

namespace chess {
namespace {

/// By type.
constexpr struct {
    std::string_view red;
    std::string_view black;
} kPictures[] = {
    {"rshuai.png", "bjiang.png"}, {"rshi.png", "bshi.png"}, {"rxiang.png", "bxiang.png"},
    {"rche.png", "bche.png"},     {"rma.png", "bma.png"},   {"rpao.png", "bpao.png"},
    {"rbing.png", "bzu.png"},
};

}  // namespace

Stone* Stone::create(int id, bool redBelow) {
    auto* stone = engine::make<Stone>();
    stone->init(id, redBelow);
    return stone;
}

void Stone::init(int id, bool redBelow) {
    id_ = id;
    // Needs id_, and fills in the colour and type that choose the picture below.
    reset(redBelow);
    setFile(getRed() ? kPictures[getType()].red : kPictures[getType()].black);
    setScale(kScale);
}

}  // namespace chess
