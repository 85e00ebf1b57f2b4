/*
 * Keeps a sprite's picture and content size in step, and draws the one stretched to the other.
 * Each change of picture goes through `setFrame`, which sets the size too, so an earlier stretch
 * is lost.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/DrawList.h"
#include "engine/render/SpriteFrameCache.h"

namespace engine {

Sprite::Sprite(SpriteFrame* frame) {
    setAnchor({0.5f, 0.5f});
    setFrame(frame);
}

Sprite* Sprite::createWithFrameName(std::string_view name) {
    return create(SpriteFrameCache::instance().find(name));
}

Sprite* Sprite::createWithFile(std::string_view file) {
    return create(SpriteFrame::createWithFile(file));
}

const std::string& Sprite::pictureName() const {
    // Static, because the returned reference must outlive the call.
    static const std::string kNone;
    return frame_ ? frame_->name() : kNone;
}

void Sprite::setFrame(SpriteFrame* frame) {
    frame_ = frame;
    setContentSize(frame ? frame->size() : Size());
}

void Sprite::setFrameName(std::string_view name) {
    setFrame(SpriteFrameCache::instance().find(name));
}

void Sprite::setFile(std::string_view file) {
    setFrame(SpriteFrame::createWithFile(file));
}

void Sprite::setTextureRect(Rect area) {
    // Makes a new frame, as the present one may be shared with other sprites.
    if (frame_) setFrame(SpriteFrame::create(frame_->name(), frame_->texture(), area));
}

void Sprite::draw(DrawList& list, const Transform& toScreen) {
    if (!frame_) return;
    const Size content = contentSize();
    // Flipped, an axis runs back from the far edge: a frame 50 wide in a content width of 100 gets
    // scale -2 and origin 100, so x = 50 lands at 0.
    const Transform fit{
        .xAxis = {(flippedX_ ? -content.width : content.width) / frame_->size().width, 0},
        .yAxis = {0, (flippedY_ ? -content.height : content.height) / frame_->size().height},
        .origin = {flippedX_ ? content.width : 0, flippedY_ ? content.height : 0},
    };
    list.add(frame_->texture(), frame_->area(), frame_->bounds(), toScreen * fit, color());
}

}  // namespace engine
