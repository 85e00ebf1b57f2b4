#include "engine/render/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Image.h"

namespace engine {

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

Texture* TextureCache::load(std::string_view file) {
    Texture* texture = tryLoad(file);
    if (!texture) reportMissing(file, files::exists(file) ? "not a readable image" : "not found");
    return texture;
}

Texture* TextureCache::tryLoad(std::string_view file) {
    if (const auto cached = textures_.find(file); cached != textures_.end()) return cached->second;
    const std::optional<std::string> bytes = files::read(file);
    std::optional<Image> image = bytes ? Image::decode(*bytes) : std::nullopt;
    if (!image) return nullptr;
    return textures_.emplace(file, make<Texture>(std::move(*image))).first->second;
}

void TextureCache::remove(std::string_view file) {
    textures_.erase(std::string(file));
}

void TextureCache::removeUnused() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

}  // namespace engine
