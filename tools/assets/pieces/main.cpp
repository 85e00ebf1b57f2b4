// Makes what moves on the playing field: the sheets "bubbles" and "game_common", and the particle effects.
#include "assets/kit/Group.h"
#include "assets/pieces/Pieces.h"

namespace assets::pieces {
namespace {

void makeBubbles() {
    Sheet sheet;
    addBalls(sheet);
    addBursts(sheet);
    addShooter(sheet);
    addTunnelCovers(sheet);
    sheet.save("images/bubbles");
}

void makeGameCommon() {
    Sheet sheet;
    addShooterBase(sheet);
    addTrackEnds(sheet);
    addDecorations(sheet);
    addStars(sheet);
    addPraiseWords(sheet);
    addBadges(sheet);
    addTurtleScenes(sheet);
    addBirds(sheet);
    addBeam(sheet);
    sheet.save("images/game_common");
}

}  // namespace
}  // namespace assets::pieces

int main(int argc, char** argv) {
    namespace pieces = assets::pieces;
    return assets::runGroup(argc, argv,
                            {{"game_common", pieces::makeGameCommon},
                             {"bubbles", pieces::makeBubbles},
                             {"effects", pieces::makeEffects}});
}
