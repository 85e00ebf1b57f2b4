/*
 * Turns characters into pictures with advances, packs the pictures into one page, and writes that
 * page as a PNG beside a BMFont text file. The style overload of saveBitmapFont() only renders the
 * glyphs and hands them to the overload for finished glyphs, which does the writing. Glyphs,
 * frames and atlas places share one index, so their order must not change between packing and
 * writing.
 */
#include "assets/kit/BitmapFont.h"

#include <sstream>

#include "assets/kit/ContactSheet.h"
#include "assets/kit/Group.h"
#include "assets/kit/Output.h"

namespace assets {
namespace {

int advanceOf(char32_t character, const TextStyle& style) {
    const bool digit = character >= '0' && character <= '9';
    // Glyphs are drawn one over the other, so an outline needs room or it would bite its neighbour.
    const double room = style.outline.visible() ? style.outlineWidth * (style.rim.visible() ? 1.2 : 0.3) : 0;
    const double width = textWidth(digit ? "0" : encodeUtf8(character), style);
    // Tracking and room are shares of the size: at size 50, an outlineWidth of 0.1 with a visible
    // rim gives a room of 0.12 and so adds 6.
    return static_cast<int>(std::lround(width + (style.tracking + room) * style.size));
}

}  // namespace

std::vector<BitmapGlyph> renderGlyphs(const TextStyle& style, std::string_view characters) {
    std::vector<BitmapGlyph> glyphs;
    for (const char32_t character : decodeUtf8(characters)) {
        glyphs.push_back({character, renderText(encodeUtf8(character), style), advanceOf(character, style)});
    }
    return glyphs;
}

void saveBitmapFont(const std::string& name, const TextStyle& style, std::string_view characters,
                    int lineHeight) {
    // Doubling a rounded half keeps the default even, so that halving it for yoffset loses
    // nothing: size 34 gives 2 * 20 = 40, where 1.2 * 34 would round to 41.
    saveBitmapFont(name, renderGlyphs(style, characters),
                   lineHeight > 0 ? lineHeight : 2 * static_cast<int>(std::lround(style.size * 0.6)));
}

void saveBitmapFont(const std::string& name, const std::vector<BitmapGlyph>& glyphs, int lineHeight) {
    std::vector<Frame> frames;
    frames.reserve(glyphs.size());
    for (const BitmapGlyph& glyph : glyphs)
        frames.push_back({std::to_string(glyph.character), glyph.picture});
    const Atlas atlas = packAtlas(frames);
    // "fonts/score.fnt" gives the stem "fonts/score" and the face "score". Without a slash, npos +
    // 1 wraps to 0 and the face is the whole stem.
    const std::string stem = name.substr(0, name.rfind('.'));
    const std::string face = stem.substr(stem.rfind('/') + 1);
    writePictureFile(outputFile(stem + ".png"), atlas.page);

    std::ostringstream text;
    text << "info face=\"" << face << "\" size=" << lineHeight << " unicode=1 padding=0,0,0,0 spacing=2,2\n"
         << "common lineHeight=" << lineHeight << " base=" << lineHeight * 4 / 5
         << " scaleW=" << atlas.page.width() << " scaleH=" << atlas.page.height() << " pages=1 packed=0\n"
         << "page id=0 file=\"" << face << ".png\"\n"
         << "chars count=" << glyphs.size() << '\n';
    for (std::size_t index = 0; index < glyphs.size(); ++index) {
        const auto& [character, picture, advance] = glyphs[index];
        // The place is the trimmed picture, so its margins are added to the offsets that centre
        // the full one: advance 30, picture width 40 and left 6 give an xoffset of 6 - 5 = 1.
        const Atlas::Place& place = atlas.places[index];
        text << "char id=" << static_cast<unsigned>(character) << " x=" << place.x << " y=" << place.y
             << " width=" << place.width << " height=" << place.height
             << " xoffset=" << place.left + (advance - picture.width()) / 2
             << " yoffset=" << place.top + lineHeight / 2 - picture.height() / 2 << " xadvance=" << advance
             << " page=0 chnl=15\n";
    }
    saveText(name, text.str());
    previewFrames(name, frames);
}

}  // namespace assets
