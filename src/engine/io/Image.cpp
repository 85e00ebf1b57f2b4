#include "engine/io/Image.h"

#include <limits>
#include <memory>

#include <SDL_image.h>

#include "engine/io/Files.h"
#include "engine/io/QuickPng.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SDL_Surface* loadSurface(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > std::numeric_limits<int>::max()) return nullptr;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // SDL's PNG reader does not notice the end of its input, so a file cut short is kept from it.
    const bool isWholePng = IMG_isPNG(source) && bytes.rfind("IEND") != bytes.npos;
    const bool isKnown = isWholePng || IMG_isWEBP(source) || IMG_isJPG(source);
    SDL_Surface* surface = isKnown ? IMG_Load_RW(source, SDL_FALSE) : nullptr;
    SDL_RWclose(source);
    return surface;
}

std::size_t rowSize(const Image& image) {
    return static_cast<std::size_t>(image.width) * Image::kBytesPerPixel;
}

}  // namespace

std::optional<Image> Image::decode(std::string_view bytes) {
    if (auto image = quickpng::decode(bytes)) return image;

    Surface surface(loadSurface(bytes), SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;

    Image image{surface->w, surface->h};
    image.pixels.reserve(rowSize(image) * image.height);
    const auto* source = static_cast<const std::uint8_t*>(surface->pixels);
    for (int row = 0; row < image.height; ++row, source += surface->pitch) {
        image.pixels.insert(image.pixels.end(), source, source + rowSize(image));
    }
    return image;
}

bool Image::writePng(const std::string& path) const {
    if (width <= 0 || height <= 0 || pixels.size() != rowSize(*this) * height) return false;
    return files::write(path, quickpng::encode(*this));
}

Color Image::pixel(int column, int row) const {
    const std::uint8_t* rgba = &pixels[(static_cast<std::size_t>(row) * width + column) * kBytesPerPixel];
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

}  // namespace engine
