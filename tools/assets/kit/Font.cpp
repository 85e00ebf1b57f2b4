/*
 * Reads glyph outlines through FreeType and hands them out as paths one em high, with y pointing
 * down. Text is decoded to code points, and each glyph is looked up in a cache that is filled on
 * first use. Both the laid-out path and the measured width come from the same advances and
 * tracking, without kerning. The mutex guards the cache and the face, whose single glyph slot is
 * overwritten by each load.
 */
#include "assets/kit/Font.h"

#include <bit>
#include <stdexcept>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

namespace assets {
namespace {

// FreeType's y axis points up and the kit's points down, hence the minus.
Point pointOf(const FT_Vector* vector) {
    return {static_cast<double>(vector->x), static_cast<double>(-vector->y)};
}

Path pathOf(FT_Outline& outline) {
    // The zeroed struct also sets FreeType's shift and delta to 0, so coordinates arrive
    // unchanged. The callbacks cannot capture, so the path travels as the user pointer; returning
    // 0 means carry on.
    FT_Outline_Funcs steps{};
    steps.move_to = [](const FT_Vector* to, void* user) {
        Path& path = *static_cast<Path*>(user);
        // FreeType does not announce the end of a contour, so the next move closes the previous
        // one, and the last is closed after the walk.
        if (!path.empty()) path.close();
        path.moveTo(pointOf(to));
        return 0;
    };
    steps.line_to = [](const FT_Vector* to, void* path) {
        static_cast<Path*>(path)->lineTo(pointOf(to));
        return 0;
    };
    steps.conic_to = [](const FT_Vector* control, const FT_Vector* to, void* path) {
        static_cast<Path*>(path)->quadTo(pointOf(control), pointOf(to));
        return 0;
    };
    steps.cubic_to = [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* path) {
        static_cast<Path*>(path)->curveTo(pointOf(first), pointOf(second), pointOf(to));
        return 0;
    };
    Path path;
    FT_Outline_Decompose(&outline, &steps, &path);
    if (!path.empty()) path.close();
    // Clockwise like the kit's shapes, so that letters and shapes can be joined.
    return FT_Outline_Get_Orientation(&outline) == FT_ORIENTATION_POSTSCRIPT ? path.reversed() : path;
}

}  // namespace

void Font::Release::operator()(FT_LibraryRec_* library) const {
    // This also frees the faces opened from the library, so face_ needs no release of its own.
    FT_Done_FreeType(library);
}

Font::Font(const std::string& file) {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    // Ownership is taken before the face is loaded, so the library is freed if the constructor
    // throws.
    library_.reset(library);
    if (FT_New_Face(library, file.c_str(), 0, &face_) != 0)
        throw std::runtime_error("cannot load font " + file);
}

Font::Font(const std::string& file, double zeroFromO) : Font(file) {
    const Glyph& letter = glyph('O');
    // Putting the narrowed O in the cache under '0' means that glyph() finds it before it asks the
    // face.
    glyphs_['0'] = {letter.outline.scaled(zeroFromO, 1), letter.advance * zeroFromO};
}

const Font& Font::display() {
    static const Font font("/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf", 0.9);
    return font;
}

const Font& Font::chinese() {
    static const Font font("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
    return font;
}

// The reference stays valid after the lock is released: map nodes do not move, and a cached entry
// is neither erased nor replaced here.
const Font::Glyph& Font::glyph(char32_t character) const {
    const std::scoped_lock lock(mutex_);
    if (const auto known = glyphs_.find(character); known != glyphs_.end()) return known->second;

    const FT_UInt index = FT_Get_Char_Index(face_, character);
    // Index 0 is the "missing glyph" box. Without scaling, outline and advance come in font units,
    // so 500 in an em of 1000 becomes 0.5.
    if (index == 0 || FT_Load_Glyph(face_, index, FT_LOAD_NO_SCALE) != 0) {
        throw std::runtime_error("the font has no \"" + encodeUtf8(character) + '"');
    }
    const double em = face_->units_per_EM;
    return glyphs_[character] = {pathOf(face_->glyph->outline).scaled(1 / em),
                                 static_cast<double>(face_->glyph->advance.x) / em};
}

Path Font::outline(std::string_view text, double size, double tracking) const {
    Path path;
    double pen = 0;
    for (const char32_t character : decodeUtf8(text)) {
        const Glyph& next = glyph(character);
        path += next.outline.placed({pen, 0}, 0, size);
        pen += (next.advance + tracking) * size;
    }
    return path;
}

double Font::width(std::string_view text, double size, double tracking) const {
    double ems = 0;
    for (const char32_t character : decodeUtf8(text)) ems += glyph(character).advance + tracking;
    // The last letter has no tracking after it. Three advances of 0.5 with tracking 0.1 at size 20
    // give (1.8 - 0.1) * 20 = 34.
    return text.empty() ? 0 : (ems - tracking) * size;
}

double Font::capHeight(double size) const {
    // H stands on the baseline, so its top has a negative y.
    return -glyph('H').outline.bounds().y * size;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (const unsigned char byte : text) {
        // No leading ones mean ASCII, one a continuation byte, more a lead byte. For C3 A9, C3 has
        // two and leaves 3; A9 then adds six bits: 3 << 6 | 0x29 = 0xE9.
        const int leadingOnes = std::countl_one(byte);
        if (leadingOnes == 1 && !characters.empty()) {
            characters.back() = characters.back() << 6 | (byte & 0x3F);
        } else {
            characters.push_back(byte & 0x7F >> leadingOnes);
        }
    }
    return characters;
}

std::string encodeUtf8(char32_t character) {
    if (character < 0x80) return {static_cast<char>(character)};
    const int tail = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // The shifted 0xFF80 leaves the length marker in the low byte. For 0xE9, tail is 1: 0xC0 | 3
    // gives C3, and the loop adds A9.
    std::string bytes{static_cast<char>(0xFF80 >> tail | character >> 6 * tail)};
    for (int index = tail - 1; index >= 0; --index) {
        bytes += static_cast<char>(0x80 | (character >> 6 * index & 0x3F));
    }
    return bytes;
}

}  // namespace assets
