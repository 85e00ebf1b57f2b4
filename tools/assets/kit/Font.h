// A typeface loaded from its file, which turns UTF-8 text into outlines. Safe to share between jobs.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "assets/kit/Path.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace assets {

class Font {
public:
    /// Throws if the file is not a font.
    explicit Font(const std::string& file);

    /// Dosis ExtraBold, the game's lettering. Its marked zero reads as an 8, so a narrowed O stands in.
    static const Font& display();
    /// WenQuanYi Micro Hei, for Chinese characters.
    static const Font& chinese();

    /// The text from the origin along the baseline; `tracking` is added between letters, in ems.
    /// Throws if the font lacks a character.
    Path outline(std::string_view text, double size, double tracking = 0) const;
    double width(std::string_view text, double size, double tracking = 0) const;
    double capHeight(double size) const;

private:
    /// One em high.
    struct Glyph {
        Path outline;
        double advance = 0;
    };
    struct Release {
        void operator()(FT_LibraryRec_* library) const;
    };

    Font(const std::string& file, double zeroFromO);
    const Glyph& glyph(char32_t character) const;

    std::unique_ptr<FT_LibraryRec_, Release> library_;
    FT_FaceRec_* face_ = nullptr;  ///< Owned by the library.
    mutable std::mutex mutex_;
    mutable std::map<char32_t, Glyph> glyphs_;
};

std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(char32_t character);

}  // namespace assets
