// A font in the BMFont text format, with one page.
#pragma once

#include <map>
#include <string_view>
#include <utility>

#include "engine/render/Texture.h"

namespace engine {

class BitmapFont : public Object {
public:
    struct Glyph {
        Rect area;    ///< Texels from the page's top-left corner.
        Vec2 offset;  ///< From the pen at the top of the line to the area's top-left corner, y down.
        float advance;
    };

    /// Read once and shared. Null, and reported, when the file is missing or malformed.
    static BitmapFont* load(std::string_view file);
    static void clearCache();

    Texture* page() const { return page_; }
    float lineHeight() const { return lineHeight_; }
    /// Null when the font lacks the character.
    const Glyph* glyph(char32_t character) const;
    float kerning(char32_t first, char32_t second) const;

private:
    [[nodiscard]] bool read(std::string_view file);

    Ref<Texture> page_;
    float lineHeight_ = 0;
    std::map<char32_t, Glyph> glyphs_;
    std::map<std::pair<char32_t, char32_t>, float> kernings_;
};

}  // namespace engine
