/*
 * Holds a picture's pixels or drawing until the renderer collects them, and keeps a running total
 * of live textures and their bytes. The total follows from the size alone, so it also counts
 * textures without pixels.
 */
#include "engine/render/Texture.h"

#include "engine/io/Image.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

std::size_t liveTextures = 0;
std::size_t liveBytes = 0;

std::size_t bytesOf(Size size) {
    return static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) *
           Image::kBytesPerPixel;
}

Size resolutionOf(const DrawList& drawing) {
    return {std::round(drawing.size().width * drawing.pixelsPerUnit()),
            std::round(drawing.size().height * drawing.pixelsPerUnit())};
}

}  // namespace

// The other constructors delegate here, so each texture is counted once. `size_` must not change
// later, since the destructor subtracts the same amount.
Texture::Texture(Size size) : size_(size) {
    ++liveTextures;
    liveBytes += bytesOf(size_);
}

Texture::Texture(Image image, int density) : Texture(Size(image.width, image.height)) {
    density_ = static_cast<float>(density);
    image_ = std::make_unique<Image>(std::move(image));
}

Texture::Texture(DrawList drawing) : Texture(resolutionOf(drawing)) {
    drawing_ = std::make_unique<DrawList>(std::move(drawing));
}

Texture::~Texture() {
    --liveTextures;
    liveBytes -= bytesOf(size_);
}

std::size_t Texture::count() {
    return liveTextures;
}

std::size_t Texture::totalBytes() {
    return liveBytes;
}

}  // namespace engine
