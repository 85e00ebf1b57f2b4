// A node that shows one picture, anchored at its centre. The picture fills the content size, so
// setting that size stretches it. The makers never answer null: a picture that is missing is
// reported, and the sprite draws nothing.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
public:
    explicit Sprite(SpriteFrame* frame = nullptr);

    static Sprite* create(SpriteFrame* frame = nullptr) { return make<Sprite>(frame); }
    /// From a loaded sheet.
    static Sprite* createWithFrameName(std::string_view name);
    /// From a whole image file.
    static Sprite* createWithFile(std::string_view file);

    /// Null when the sprite shows nothing.
    SpriteFrame* frame() const { return frame_; }
    /// The frame's or file's name; empty when the sprite shows nothing.
    const std::string& pictureName() const;

    /// These give the sprite the new picture's size.
    void setFrame(SpriteFrame* frame);
    void setFrameName(std::string_view name);
    void setFile(std::string_view file);
    /// Shows this area of the present texture, in texels from its top-left corner.
    void setTextureRect(Rect area);

    bool isFlippedX() const { return flippedX_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    bool isFlippedY() const { return flippedY_; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }

protected:
    void draw(DrawList& list, const Transform& toScreen) override;

private:
    Ref<SpriteFrame> frame_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace engine
