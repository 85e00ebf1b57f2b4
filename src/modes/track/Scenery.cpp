/*
 * Builds the board's still pictures once, in the constructor, and keeps only the tunnel's two path
 * indices from them. Those bounds then serve two questions asked during play: whether a ball is
 * sheltered from hits, and whether it is drawn under the tunnel cover. The two use different
 * margins.
 */
#include "modes/track/Scenery.h"

#include "modes/track/Measures.h"
#include "modes/track/Track.h"
#include "modes/track/TrackLayer.h"
#include "services/assets/AssetsHelper.h"

namespace vortle {

using engine::Sprite;
using engine::Vec2;

namespace {

constexpr int kBackgroundZ = 1;
constexpr int kWidgetZ = 17;
/// Path points at each end of a tunnel where a ball still shows.
constexpr int kTunnelMouth = 8;

Sprite* spriteWithTopLeftAt(const std::string& frame, Vec2 corner) {
    Sprite* sprite = Sprite::createWithFrameName(frame);
    sprite->setPosition(centreFromTopLeft(corner, sprite->contentSize()));
    return sprite;
}

}  // namespace

Vec2 centreFromTopLeft(Vec2 corner, engine::Size size) {
    // Halves are cut to whole numbers, and y grows upward: a corner at (100, 300) with a size of
    // 51 by 40 gives (125, 280).
    return corner + Vec2(static_cast<int>(size.width) / 2, -(static_cast<int>(size.height) / 2));
}

Scenery::Scenery(TrackLayer& game) : game_(game) {
    addBackgrounds();
    addTunnels();
    addWidgets();
}

void Scenery::addBackgrounds() {
    for (const std::string& name : game_.level().getTextures()) {
        Sprite* background = Sprite::createWithFile(AssetsHelper::getGameFileName(name));
        background->setPosition(Layout::centre());
        game_.addChild(background, kBackgroundZ);
    }
}

// Every cover is shown, but only the last one's stretch of track is a tunnel.
void Scenery::addTunnels() {
    for (const MapNPC& tunnel : game_.level().getMapNPC()) {
        game_.ballNode().addChild(spriteWithTopLeftAt(tunnel.name, tunnel.position), kTunnelCoverZ);
        tunnelStart_ = tunnel.npcDown;
        tunnelEnd_ = tunnel.npcUp;
    }
}

void Scenery::addWidgets() {
    for (const MapWidget& widget : game_.level().getMapWidget()) {
        Sprite* sprite = spriteWithTopLeftAt(widget.name, widget.position);
        if (game_.rules().board.turnsWidgets) {
            sprite->setRotation(widget.angle);
            sprite->setFlippedX(widget.flipX == 1);
        }
        game_.addChild(sprite, kWidgetZ);
    }
}

bool Scenery::shelters(int pathIndex) const {
    // With a tunnel from 100 to 200, indices 108 to 192 are sheltered. Without a tunnel both
    // bounds stay 0 and no index passes.
    return pathIndex - kTunnelMouth >= tunnelStart_ && pathIndex + kTunnelMouth <= tunnelEnd_ &&
           game_.rules().board.tunnelShelters;
}

void Scenery::sortBallDepths() const {
    for (const auto& track : game_.tracks()) {
        for (Ball* ball : track->chain().balls()) {
            // The whole stretch counts here, mouths included, so a ball can be under the cover and
            // still be hit.
            if (ball->pathIndex >= tunnelStart_ && ball->pathIndex <= tunnelEnd_) {
                ball->setZOrder(kBallInTunnelZ);
            } else if (ball->zOrder() == kBallInTunnelZ) {
                // Only balls that carry the tunnel depth are put back; one raised to another depth
                // keeps it.
                ball->setZOrder(kBallZ);
            }
        }
    }
}

}  // namespace vortle
