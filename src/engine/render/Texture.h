// A picture for drawing. It waits in memory until it is first drawn, and from then on lives only
// with the renderer, so a run that draws nothing needs no graphics device.
#pragma once

#include <memory>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace engine {

class DrawList;
struct Image;

class Texture : public Object {
public:
    /// `density` is how many of the image's pixels make one texel, each way.
    explicit Texture(Image image, int density = 1);
    /// The outcome of a drawing, at its resolution.
    explicit Texture(DrawList drawing);
    /// Has no pixels: it can be measured but not drawn.
    explicit Texture(Size size);
    ~Texture() override;

    /// In texels, as are all areas of it: its users need not know its density.
    Size size() const { return {size_.width / density_, size_.height / density_}; }

    /// How many textures exist, and their decoded size together.
    static std::size_t count();
    static std::size_t totalBytes();

private:
    friend class Renderer;

    /// In pixels.
    Size size_;
    float density_ = 1;
    std::unique_ptr<Image> image_;
    std::unique_ptr<DrawList> drawing_;
    /// The renderer's copy, which it alone can read.
    std::shared_ptr<void> uploaded_;
};

}  // namespace engine
