// Bitmap fonts in the BMFont text format, each with one PNG page beside it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "assets/kit/Lettering.h"

namespace assets {

inline constexpr std::string_view kPrintableAscii =
    " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";

/// The picture is centred on the character's advance and on the line.
struct BitmapGlyph {
    char32_t character;
    Picture picture;
    int advance;
};

/// The glyphs that saveBitmapFont() makes of a style, for measuring or adding to.
std::vector<BitmapGlyph> renderGlyphs(const TextStyle& style, std::string_view characters = kPrintableAscii);

/// `name` is the .fnt file's path from the resource root. Capitals are centred on the line, whose height
/// is 1.2 times the size unless given. Digits all get one width, so that a counting number keeps still.
void saveBitmapFont(const std::string& name, const TextStyle& style,
                    std::string_view characters = kPrintableAscii, int lineHeight = 0);
/// For glyphs drawn by hand.
void saveBitmapFont(const std::string& name, const std::vector<BitmapGlyph>& glyphs, int lineHeight);

}  // namespace assets
