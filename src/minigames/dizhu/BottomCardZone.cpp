/*
 * Builds the half-size tray and adds cards to it singly, spacing the row afresh after each one.
 */
#include "minigames/dizhu/BottomCardZone.h"

#include "minigames/dizhu/Poke.h"
#include "minigames/dizhu/Widgets.h"

namespace dizhu {
namespace {

constexpr float kZoneScale = 0.5F;
constexpr float kCardScale = 0.7F;
constexpr int kCardSpacing = 110;

}  // namespace

BottomCardZone* BottomCardZone::create() {
    auto* zone = engine::make<BottomCardZone>();
    zone->setScale(kZoneScale);
    placeFile(*zone, "bottomCardZone.png", {});
    return zone;
}

void BottomCardZone::Show(PokeInfo card) {
    Poke::addToRow(*this, card)->setScale(kCardScale);
    // The first child is the tray.
    const int count = static_cast<int>(children().size());
    // The tray is included in count: three cards make it 4, so indexes 1 to 3 less 2 give x of
    // -110, 0 and 110.
    for (int index = 1; index < count; ++index) {
        children()[index]->setPosition({kCardSpacing * (index - count / 2), 0});
    }
}

}  // namespace dizhu
