/*
 * Measures and renders text through SDL_ttf, keeping one open font for each name asked for. Both
 * go through `open`, which starts the library when needed and sets the size anew each time. The
 * font is shared, so it has the asked size only until the next `open` of that name.
 */
#include "engine/text/TrueTypeFonts.h"

#include <algorithm>
#include <map>
#include <memory>

#include <SDL_ttf.h>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace engine::truetype {
namespace {

constexpr std::string_view kHandwritten = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf";
constexpr std::string_view kRounded = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr std::string_view kMonospaced = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf";

struct Alias {
    std::string_view name;
    std::string_view file;
};

/// The free fonts, from Debian's packages, that stand in for the names labels ask for.
constexpr Alias kAliases[] = {
    {"Marker Felt", kHandwritten},
    {"Marker Felt.ttf", kHandwritten},
    {"fonts/Marker Felt.ttf", kHandwritten},
    {"Arial", kRounded},
    {"arial", kRounded},
    {"fonts/FZCuYuan-M03S.ttf", kRounded},
    {"fonts/LuckiestGuy.ttf", kRounded},
    {"Consolas", kMonospaced},
};

// Opened at 18 dpi, a font's point is a quarter of a pixel, which allows sizes between whole pixels.
constexpr int kDotsPerInch = 18;
constexpr int kPointsPerPixel = 72 / kDotsPerInch;

// Keyed by the name asked for, not by the file, so two aliases of one file open it twice.
// `closeFonts` frees the pointers.
std::map<std::string, TTF_Font*, std::less<>> openFonts;

std::string fileOf(std::string_view name) {
    // A name that is no alias is taken as a file itself.
    const auto* alias = std::ranges::find(kAliases, name, &Alias::name);
    return files::resolve(alias == std::end(kAliases) ? name : alias->file);
}

TTF_Font* open(std::string_view name, float size) {
    // In quarter pixels: a size of 12.3 becomes 49 points, which is 12.25 pixels. The lower bound
    // keeps tiny sizes from rounding to 0.
    const int points = std::max(static_cast<int>(std::lround(size * kPointsPerPixel)), 1);
    auto found = openFonts.find(name);
    if (found == openFonts.end()) {
        if (!TTF_WasInit()) TTF_Init();
        TTF_Font* font = TTF_OpenFontDPI(fileOf(name).c_str(), points, kDotsPerInch, kDotsPerInch);
        // A failure is not remembered, so each later call tries and reports again.
        if (!font) {
            reportMissing(name, "no such font");
            return nullptr;
        }
        // Hinting would change a text's width with the resolution it is drawn at.
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
        found = openFonts.emplace(name, font).first;
    }
    // A font found in the map still has the size of its last use.
    TTF_SetFontSizeDPI(found->second, points, kDotsPerInch, kDotsPerInch);
    return found->second;
}

}  // namespace

Size measure(const std::string& text, std::string_view font, float size) {
    int width = 0;
    int height = 0;
    // Without a font both stay 0, which makes the empty size.
    if (TTF_Font* face = open(font, size)) TTF_SizeUTF8(face, text.c_str(), &width, &height);
    return {width, height};
}

std::optional<Image> render(const std::string& text, std::string_view font, float size, float wrapWidth) {
    TTF_Font* face = open(font, size);
    if (!face || text.empty()) return std::nullopt;
    constexpr SDL_Color kInk{255, 255, 255, 255};
    // Owns the surface, so that it is freed on each return below.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        wrapWidth > 0
            ? TTF_RenderUTF8_Blended_Wrapped(face, text.c_str(), kInk, static_cast<Uint32>(wrapWidth))
            : TTF_RenderUTF8_Blended(face, text.c_str(), kInk),
        SDL_FreeSurface);
    if (!surface) return std::nullopt;

    Image image{surface->w, surface->h};
    const int pitch = image.width * Image::kBytesPerPixel;
    image.pixels.resize(static_cast<std::size_t>(pitch) * image.height);
    // The surface has its own pixel format and may pad its rows; the image gets packed rows with
    // the bytes in the order red, green, blue, alpha.
    SDL_ConvertPixels(image.width, image.height, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, image.pixels.data(), pitch);
    return image;
}

void closeFonts() {
    // Fonts must be closed before the library shuts down. The map is emptied as well, so that a
    // later `open` finds no closed font.
    for (const auto& [name, font] : openFonts) TTF_CloseFont(font);
    openFonts.clear();
    if (TTF_WasInit()) TTF_Quit();
}

}  // namespace engine::truetype
