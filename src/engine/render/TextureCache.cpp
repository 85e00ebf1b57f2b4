/*
 * Loads image files as textures and keeps them by the name asked for, not by the file found. A
 * request tries the cache, then the remembered sizes, and only then looks for a file and decodes
 * it. Failures are not remembered, so a later request searches again.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Image.h"

namespace engine {
namespace {

constexpr int kHighestDensity = 3;

struct Source {
    std::string file;
    int density;
};

std::optional<Source> findSource(std::string_view name) {
    // The exact name wins over the packaged variants, which are tried from the lowest density up.
    if (files::exists(name)) return Source{std::string(name), 1};
    for (int density = 1; density <= kHighestDensity; ++density) {
        std::string file = std::string(name) + format("@%dx.webp", density);
        if (files::exists(file)) return Source{std::move(file), density};
    }
    return std::nullopt;
}

}  // namespace

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

Texture* TextureCache::load(std::string_view file) {
    Texture* texture = tryLoad(file);
    // Searches a second time, only to tell a file that is absent from one that does not decode.
    if (!texture) reportMissing(file, findSource(file) ? "not a readable image" : "not found");
    return texture;
}

Texture* TextureCache::tryLoad(std::string_view file) {
    if (const auto cached = textures_.find(file); cached != textures_.end()) return cached->second;
    Texture* texture = read(file);
    if (texture) textures_.emplace(file, texture);
    return texture;
}

Texture* TextureCache::read(std::string_view file) {
    if (const auto known = sizes_.find(file); known != sizes_.end()) return make<Texture>(known->second);
    const std::optional<Source> source = findSource(file);
    const std::optional<std::string> bytes = source ? files::read(source->file) : std::nullopt;
    std::optional<Image> image = bytes ? Image::decode(*bytes) : std::nullopt;
    if (!image) return nullptr;
    auto* texture = make<Texture>(std::move(*image), source->density);
    // Stores texels, not pixels: an image 300 wide at density 3 is kept as 100, which a later
    // texture of density 1 reports unchanged.
    if (keepsSizesOnly_) sizes_.emplace(file, texture->size());
    return texture;
}

void TextureCache::remove(std::string_view file) {
    textures_.erase(std::string(file));
}

void TextureCache::removeUnused() {
    // One reference is the cache's own.
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

}  // namespace engine
