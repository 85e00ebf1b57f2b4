/*
 * Breaks the text into glyph rectangles at each layout and draws that list in the label's colour.
 * The pen starts at the top left of the block and moves down a line at each line break. Letters
 * the font lacks are reported and take no room.
 */
#include "engine/text/BitmapLabel.h"

#include <algorithm>
#include <bit>

#include "engine/base/Log.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

/// Takes the first character off a UTF-8 text that is not empty.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const int leadingOnes = std::countl_one(lead);
    // The leading ones of the first byte give the length: 0xE2 has three. The bounds keep a
    // truncated text from being overrun and make the caller's loop advance.
    const auto length = std::clamp<std::size_t>(leadingOnes, 1, text.size());
    // Bytes E2 82 AC give 0x2, then 0x82, then 0x20AC.
    char32_t character = lead & (0x7F >> leadingOnes);
    for (const char byte : text.substr(1, length - 1)) character = character << 6 | (byte & 0x3F);
    text.remove_prefix(length);
    return character;
}

}  // namespace

BitmapLabel::BitmapLabel(std::string_view text, std::string_view fontFile)
    : Label(text), font_(BitmapFont::load(fontFile)) {
    // Called here because a base constructor cannot reach this override.
    layOut();
}

void BitmapLabel::layOut() {
    letters_.clear();
    if (!font_) return;

    const float height = font_->lineHeight() * static_cast<float>(std::ranges::count(text(), '\n') + 1);
    float width = 0;
    Vec2 pen(0, height);
    char32_t previous = 0;
    for (std::string_view rest = text(); !rest.empty();) {
        const char32_t character = takeCharacter(rest);
        if (character == '\n') {
            pen = {0, pen.y - font_->lineHeight()};
        } else if (const BitmapFont::Glyph* glyph = font_->glyph(character)) {
            pen.x += font_->kerning(previous, character);
            // Offsets go down while y goes up: pen 40, offset 5 and height 12 put the bottom at
            // 23.
            const Vec2 corner(pen.x + glyph->offset.x, pen.y - glyph->offset.y - glyph->area.size.height);
            letters_.push_back({glyph->area, {corner, glyph->area.size}});
            pen.x += glyph->advance;
            width = std::max(width, pen.x);
        } else {
            reportMissing(format("letter U+%04X", static_cast<unsigned>(character)), "not in a label's font");
        }
        // Set for line breaks and missing letters too, so that kerning does not reach across them.
        previous = character;
    }
    setContentSize({width, height});
}

void BitmapLabel::draw(DrawList& list, const Transform& toScreen) {
    for (const Letter& letter : letters_)
        list.add(font_->page(), letter.area, letter.bounds, toScreen, color());
}

}  // namespace engine
