#include "engine/io/Image.h"

#include <limits>
#include <memory>

#include <SDL_image.h>
#include <zlib.h>

#include "engine/io/Files.h"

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

std::string bigEndian(std::size_t number) {
    std::string bytes;
    for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(number >> shift);
    return bytes;
}

std::string pngChunk(const char* type, const std::string& content) {
    const std::string body = type + content;
    const uLong checksum = crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
    return bigEndian(content.size()) + body + bigEndian(checksum);
}

/// Every row as its difference from the row above. Trying all of PNG's filters on each row, as SDL's writer
/// does, is what makes that one slow.
std::vector<Bytef> filteredRows(const Image& image) {
    constexpr Bytef kFilterUp = 2;
    const std::size_t stride = rowSize(image);
    const std::vector<std::uint8_t> blankRow(stride);

    std::vector<Bytef> rows(image.pixels.size() + image.height);
    const std::uint8_t* above = blankRow.data();
    for (int row = 0; row < image.height; ++row) {
        const std::uint8_t* source = &image.pixels[row * stride];
        Bytef* target = &rows[row * (stride + 1)];
        *target++ = kFilterUp;
        for (std::size_t i = 0; i < stride; ++i) target[i] = static_cast<Bytef>(source[i] - above[i]);
        above = source;
    }
    return rows;
}

std::optional<std::string> deflated(const std::vector<Bytef>& bytes) {
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    auto* target = reinterpret_cast<Bytef*>(packed.data());
    if (compress2(target, &size, bytes.data(), bytes.size(), Z_BEST_SPEED) != Z_OK) return std::nullopt;
    packed.resize(size);
    return packed;
}

}  // namespace

std::optional<Image> Image::decode(std::string_view bytes) {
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
    const auto rows = deflated(filteredRows(*this));
    if (!rows) return false;

    constexpr const char* kSignature = "\x89PNG\r\n\x1A\n";
    const std::string eightBitRgba{8, 6, 0, 0, 0};
    return files::write(path, kSignature +
                                  pngChunk("IHDR", bigEndian(width) + bigEndian(height) + eightBitRgba) +
                                  pngChunk("IDAT", *rows) + pngChunk("IEND", ""));
}

Color Image::pixel(int column, int row) const {
    const std::uint8_t* rgba = &pixels[(static_cast<std::size_t>(row) * width + column) * kBytesPerPixel];
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

}  // namespace engine
