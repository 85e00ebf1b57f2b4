// A named picture within a texture. Its transparent margin may have been trimmed off.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

class SpriteFrame : public Object {
public:
    /// `area` is in texels from the texture's top-left corner; `size` is the untrimmed picture's, and
    /// `bounds` is where in that picture the area lies, from its bottom-left corner.
    SpriteFrame(std::string name, Texture* texture, Rect area, Size size, Rect bounds);

    /// Untrimmed.
    static SpriteFrame* create(std::string name, Texture* texture, Rect area);
    /// The whole of an image file, or an area of it. Null, and reported, when the file is missing.
    static SpriteFrame* createWithFile(std::string_view file);
    static SpriteFrame* createWithFile(std::string_view file, Rect area);

    const std::string& name() const { return name_; }
    Texture* texture() const { return texture_; }
    Rect area() const { return area_; }
    Size size() const { return size_; }
    Rect bounds() const { return bounds_; }

private:
    friend class SpriteFrameCache;

    std::string name_;
    Ref<Texture> texture_;
    Rect area_;
    Size size_;
    Rect bounds_;
};

}  // namespace engine
