/*
 * Renders the game's bitmap fonts and writes its English text table. The two jobs meet in kDefault
 * and wordGlyphs: some captions are padded to a width measured from the same glyphs that go into
 * the default font. Neither job reads the other's output, so they can run in either order, but a
 * change to kDefault or kPaddings alters both results.
 */
#include "assets/screens/Fonts.h"

#include <map>
#include <sstream>
#include <stdexcept>

#include "assets/kit/Kit.h"
#include "assets/screens/RowMarks.h"

namespace assets::screens {
namespace {

/// The panels and the statistics screen space their rows by this.
constexpr int kLineHeight = 40;
constexpr int kSmallLineHeight = 36;

constexpr Color kOutline = 0x1B2A5A;
constexpr TextStyle kDefault{.size = 31, .bottom = 0xFFF3D6, .outline = kOutline, .tracking = 0.03};
constexpr TextStyle kSmall{.size = 28, .bottom = 0xFFF3D6, .outline = kOutline, .tracking = 0.03};
constexpr TextStyle kTopScore{.size = 31, .top = 0xFFF9B0, .bottom = 0xFFB824, .outline = 0x4A1E08};
constexpr TextStyle kCombo{
    .size = 34, .top = 0xFFFDE0, .bottom = 0xFFC838, .outline = 0x5C1C14, .tracking = 0.035};
constexpr TextStyle kRestBonus{.size = 32, .top = 0xF8FFD8, .bottom = 0x9CEC40, .outline = 0x14522C};

/// Blanks that pad a caption. They take room in the default font only.
struct Padding {
    char32_t character;
    int width;
};
// Widest first, because paddedTo uses up each blank before it tries the next. With the 3 px blank
// in front, the 24 px one would never be used.
constexpr Padding kPaddings[] = {{U'\u2003', 24}, {U'\u2009', 3}};

/// The level-cleared panel centres each value a different distance beyond the end of its caption. Padding
/// the captions on both sides brings the values into one column, this far from the captions' centres.
constexpr int kValueColumn = 268;
const std::map<std::string, int> kValueDistances = {{"history_high_score", 60},
                                                    {"final_score_name", 30},
                                                    {"time", 80},
                                                    {"goal_max_time", 45},
                                                    {"goal_max_shoot", 45}};

/// Outlines eat into the space between words, so it is widened.
std::vector<BitmapGlyph> wordGlyphs(const TextStyle& style, std::string_view characters = kPrintableAscii) {
    std::vector<BitmapGlyph> glyphs = renderGlyphs(style, characters);
    for (BitmapGlyph& glyph : glyphs) {
        if (glyph.character == ' ') glyph.advance += 2;
    }
    return glyphs;
}

void saveDefaultFont() {
    std::vector<BitmapGlyph> glyphs = wordGlyphs(kDefault);
    for (const auto& [character, width] : kPaddings) glyphs.push_back({character, Picture(2, 2), width});
    for (const BitmapGlyph& mark : rowMarkGlyphs()) glyphs.push_back(mark);
    saveBitmapFont("fonts/default.fnt", glyphs, kLineHeight);
}

void saveSmallFont() {
    std::vector<BitmapGlyph> glyphs = wordGlyphs(kSmall);
    // An advance of 0 leaves a padded caption as wide as its bare text.
    for (const Padding& padding : kPaddings) glyphs.push_back({padding.character, Picture(2, 2), 0});
    saveBitmapFont("fonts/default_small.fnt", glyphs, kSmallLineHeight);
}

// Adds the same blanks on both sides, so the text stays centred. With a width of 376 and a text of
// 100 px, 276 px are left: five pairs of the 24 px blank take 240 and six pairs of the 3 px one
// take 36. Up to 5 px may stay unfilled, and a text that is already too wide comes back bare.
std::string paddedTo(int width, const std::string& text) {
    // Measured through wordGlyphs, so the widened space counts as it does in the saved font.
    for (const BitmapGlyph& glyph : wordGlyphs(kDefault, text)) width -= glyph.advance;
    std::string side;
    for (const Padding& padding : kPaddings) {
        for (; width >= 2 * padding.width; width -= 2 * padding.width) side += encodeUtf8(padding.character);
    }
    return side + text + side;
}

}  // namespace

void makeFonts() {
    saveDefaultFont();
    saveSmallFont();
    saveBitmapFont("fonts/top_score.fnt", kTopScore, " +-/0123456789", kLineHeight);
    saveBitmapFont("fonts/comb.fnt", wordGlyphs(kCombo), kLineHeight);
    saveBitmapFont("fonts/score.fnt", kRestBonus, " +0123456789", kLineHeight);
}

void makeTextTable() {
    constexpr std::string_view kSeparator = " = ";
    PropertyList table = PropertyList::dict();
    std::istringstream source(readContent("texts/text_en.txt"));
    for (std::string entry; std::getline(source, entry);) {
        if (entry.empty() || entry.starts_with('#')) continue;
        // The first separator splits the line, so a text may contain another one but a key can't.
        const std::size_t split = entry.find(kSeparator);
        if (split == std::string::npos) throw std::runtime_error("not a `key = text` line: " + entry);

        const std::string key = entry.substr(0, split);
        const std::string text = entry.substr(split + kSeparator.size());
        const auto distance = kValueDistances.find(key);
        const bool inColumn = distance != kValueDistances.end();
        // Half the padded width plus the value's distance gives the column: for "time", 2 * (268 -
        // 80) = 376, and 188 + 80 = 268.
        table.set(key, inColumn ? paddedTo(2 * (kValueColumn - distance->second), text) : text);
    }
    table.save("fonts/text_en.plist");
}

}  // namespace assets::screens
