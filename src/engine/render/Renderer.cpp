/*
 * Plays a recorded draw list in two stages: it first gives each texture the batches name a device
 * copy, by uploading its pixels or by drawing its own list into it, and then submits the batches
 * in order with one geometry call apiece. The constructor tests whether the device takes custom
 * blend modes. The answer, `premultiplies_`, governs uploaded texels, vertex colours and blend
 * modes alike, and these three must agree or edges and fades come out wrong. Scale, viewport and
 * render target are state of the device, so the order in which they are set and put back matters.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/io/Image.h"

namespace engine {
namespace {

constexpr int kVerticesPerQuad = 4;
// Two triangles that share the diagonal from bottom-left to top-right.
constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};

// With premultiplied alpha, filtering never mixes in the colour of a transparent texel.
SDL_BlendMode premultipliedBlend(BlendMode mode) {
    const bool adds = mode == BlendMode::Additive;
    // Normal mode keeps the part of the target that the source leaves uncovered: a premultiplied
    // 128 with alpha 128 over 200 gives 128 + 200 * 127 / 255, about 228. Additive mode keeps all
    // of the target and leaves its alpha alone.
    const SDL_BlendFactor kept = adds ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, kept, SDL_BLENDOPERATION_ADD,
                                      adds ? SDL_BLENDFACTOR_ZERO : SDL_BLENDFACTOR_ONE, kept,
                                      SDL_BLENDOPERATION_ADD);
}

SDL_BlendMode straightBlend(BlendMode mode) {
    return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

void premultiply(Image& image) {
    for (auto pixel = image.pixels.begin(); pixel != image.pixels.end(); pixel += Image::kBytesPerPixel) {
        const int alpha = pixel[3];
        if (alpha == 255) continue;
        // Adding 127 rounds to the nearest value instead of down: 201 at alpha 128 gives (25728 +
        // 127) / 255 = 101.
        for (int i = 0; i < 3; ++i) pixel[i] = static_cast<std::uint8_t>((pixel[i] * alpha + 127) / 255);
    }
}

// Works on a copy, since the list is const and may be played again. Alpha must not be zero, as it
// is the divisor, and no channel may exceed it, or the result would not fit a byte: 100 at alpha
// 128 becomes 199.
std::vector<DrawList::Vertex> withStraightAlpha(std::span<const DrawList::Vertex> vertices) {
    std::vector straight(vertices.begin(), vertices.end());
    for (auto& [position, color, texturePoint] : straight) {
        for (std::uint8_t* channel : {&color.r, &color.g, &color.b}) {
            *channel = static_cast<std::uint8_t>(*channel * 255 / color.a);
        }
    }
    return straight;
}

SDL_Texture* createTexture(SDL_Renderer* device, SDL_TextureAccess access, Size size) {
    SDL_Texture* texture = SDL_CreateTexture(device, SDL_PIXELFORMAT_RGBA32, access,
                                             static_cast<int>(size.width), static_cast<int>(size.height));
    if (texture) {
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    } else {
        log("Cannot make a texture of %g x %g: %s", size.width, size.height, SDL_GetError());
    }
    return texture;
}

Size outputSize(SDL_Renderer* device) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(device, &width, &height);
    return {width, height};
}

void resetView(SDL_Renderer* device) {
    SDL_RenderSetScale(device, 1, 1);
    SDL_RenderSetViewport(device, nullptr);
}

void clear(SDL_Renderer* device, std::uint8_t alpha) {
    resetView(device);
    SDL_SetRenderDrawColor(device, 0, 0, 0, alpha);
    SDL_RenderClear(device);
}

}  // namespace

// The shared pointer owns only a cell that holds the device pointer, never the device. It serves
// as a sign of life for the deleters made in `prepareTextures`. Setting the blend mode returns 0
// only if the device supports it.
Renderer::Renderer(SDL_Renderer* device)
    : device_(std::make_shared<SDL_Renderer*>(device)),
      premultiplies_(SDL_SetRenderDrawBlendMode(device, premultipliedBlend(BlendMode::Normal)) == 0) {}

Letterbox Renderer::letterbox(Size design) const {
    return {design, outputSize(*device_)};
}

void Renderer::render(const DrawList& list) {
    // Comes before the clearing because it may point the device at other render targets.
    prepareTextures(list);
    clear(*device_, 255);
    if (list.batches().empty()) return;

    const Letterbox box = letterbox(list.size());
    // The area is measured with y down, so its `bottom()`, the smaller y, is the upper edge on the
    // output. A 960 x 640 design on 1920 x 1080 has scale 1.6875 and a viewport of 1620 x 1080 at
    // (150, 0).
    const SDL_Rect viewport{static_cast<int>(box.area.left()), static_cast<int>(box.area.bottom()),
                            static_cast<int>(box.area.size.width), static_cast<int>(box.area.size.height)};
    // Must be set while the scale is still 1 from `clear`, as SDL takes the viewport in scaled
    // units. `submit` sets the scale afterwards.
    SDL_RenderSetViewport(*device_, &viewport);
    submit(list, box.scale);
    resetView(*device_);
}

Image Renderer::readPixels() const {
    const Size size = outputSize(*device_);
    Image image{static_cast<int>(size.width), static_cast<int>(size.height)};
    const int pitch = image.width * Image::kBytesPerPixel;
    // Widened before the multiplication, so that a large output does not overflow an int.
    image.pixels.resize(static_cast<std::size_t>(pitch) * image.height);
    SDL_RenderReadPixels(*device_, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), pitch);
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += Image::kBytesPerPixel) {
        image.pixels[alpha] = 255;
    }
    return image;
}

SDL_Texture* Renderer::deviceCopy(const Texture& texture) {
    return static_cast<SDL_Texture*>(texture.uploaded_.get());
}

void Renderer::prepareTextures(const DrawList& list) {
    for (const DrawList::Batch& batch : list.batches()) {
        Texture* texture = batch.texture;
        // Passes over plain colour batches, textures that were prepared earlier and those that
        // have only a size.
        if (!texture || !(texture->image_ || texture->drawing_)) continue;
        SDL_Texture* copy =
            texture->image_ ? upload(*texture->image_) : renderToTexture(*texture->drawing_, texture->size());
        // Both sources are dropped even when the copy failed, so a refused texture is not tried
        // again in each frame.
        texture->image_.reset();
        texture->drawing_.reset();
        // A shared pointer runs its deleter for a null copy too, hence the first test. The second
        // skips textures that outlive the renderer.
        texture->uploaded_.reset(copy, [device = std::weak_ptr(device_)](SDL_Texture* unused) {
            if (unused && !device.expired()) SDL_DestroyTexture(unused);
        });
    }
}

SDL_Texture* Renderer::upload(Image& image) const {
    SDL_Texture* texture = createTexture(*device_, SDL_TEXTUREACCESS_STATIC, {image.width, image.height});
    if (!texture) return nullptr;
    // Changes the image in place, which is fine only because the caller discards it afterwards.
    if (premultiplies_) premultiply(image);
    SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * Image::kBytesPerPixel);
    return texture;
}

SDL_Texture* Renderer::renderToTexture(const DrawList& list, Size size) {
    // Has to finish before the target is set: a nested drawing ends by resetting the target to the
    // output, and the rest of this one would land there.
    prepareTextures(list);
    SDL_Texture* texture = createTexture(*device_, SDL_TEXTUREACCESS_TARGET, size);
    if (!texture) return nullptr;
    SDL_SetRenderTarget(*device_, texture);
    // Transparent rather than black, so that the parts left undrawn stay see-through.
    clear(*device_, 0);
    submit(list, list.pixelsPerUnit());
    SDL_SetRenderTarget(*device_, nullptr);
    return texture;
}

void Renderer::submit(const DrawList& list, float scale) {
    const auto straight =
        premultiplies_ ? std::vector<DrawList::Vertex>() : withStraightAlpha(list.vertices());
    // A view of either the list's own vertices or the local copy, which must therefore live until
    // the loop ends.
    const std::span<const DrawList::Vertex> vertices = premultiplies_ ? list.vertices() : straight;

    SDL_RenderSetScale(*device_, scale, scale);
    for (const DrawList::Batch& batch : list.batches()) {
        const SDL_BlendMode blend =
            premultiplies_ ? premultipliedBlend(batch.blend) : straightBlend(batch.blend);
        auto* texture = batch.texture ? deviceCopy(*batch.texture) : nullptr;
        if (texture) {
            SDL_SetTextureBlendMode(texture, blend);
        } else if (batch.texture) {
            // The device has no copy of this texture. Going on with null would fill the quads with
            // plain colour instead.
            continue;
        } else {
            // Geometry without a texture takes its blend mode from the device.
            SDL_SetRenderDrawBlendMode(*device_, blend);
        }

        growIndices(batch.quadCount);
        constexpr int kStride = sizeof(DrawList::Vertex);
        // Indices count from the batch's first vertex, so one index list serves all batches.
        const DrawList::Vertex& first = vertices[batch.firstVertex];
        // The cast relies on `Color` having the layout of `SDL_Color`, four bytes in the order r,
        // g, b, a. The strides let SDL read the interleaved vertices without copying them apart.
        SDL_RenderGeometryRaw(
            *device_, texture, &first.position.x, kStride, reinterpret_cast<const SDL_Color*>(&first.color),
            kStride, &first.texturePoint.x, kStride, batch.quadCount * kVerticesPerQuad, indices_.data(),
            batch.quadCount * static_cast<int>(kQuadIndices.size()), sizeof(int));
    }
}

// The list only grows, and a smaller batch uses its beginning. The second quad adds 4, 5, 6, 4, 6,
// 7.
void Renderer::growIndices(int quadCount) {
    for (auto quad = static_cast<int>(indices_.size() / kQuadIndices.size()); quad < quadCount; ++quad) {
        for (const int corner : kQuadIndices) indices_.push_back(quad * kVerticesPerQuad + corner);
    }
}

}  // namespace engine
