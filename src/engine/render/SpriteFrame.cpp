/*
 * Builds frames that show an area of a texture untrimmed, either from a given texture or from an
 * image file fetched through the shared texture cache.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/TextureCache.h"

namespace engine {

SpriteFrame::SpriteFrame(std::string name, Texture* texture, Rect area, Size size, Rect bounds)
    : name_(std::move(name)), texture_(texture), area_(area), size_(size), bounds_(bounds) {}

SpriteFrame* SpriteFrame::create(std::string name, Texture* texture, Rect area) {
    // Untrimmed means that the picture is as large as the area and the bounds start at its corner.
    return make<SpriteFrame>(std::move(name), texture, area, area.size, Rect({}, area.size));
}

SpriteFrame* SpriteFrame::createWithFile(std::string_view file) {
    Texture* texture = TextureCache::instance().load(file);
    return texture ? create(std::string(file), texture, {{}, texture->size()}) : nullptr;
}

SpriteFrame* SpriteFrame::createWithFile(std::string_view file, Rect area) {
    Texture* texture = TextureCache::instance().load(file);
    return texture ? create(std::string(file), texture, area) : nullptr;
}

}  // namespace engine
