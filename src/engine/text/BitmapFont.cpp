/*
 * Reads a font's text line by line into tables of glyphs and kernings, and shares each loaded font
 * under its file name. A line is wrapped in a Record, which looks its values up on demand without
 * copying them. A font enters the cache only once `read` has accepted it, so a failed file is
 * tried and reported again at the next load.
 */
#include "engine/text/BitmapFont.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

std::map<std::string, Ref<BitmapFont>, std::less<>> loadedFonts;

/// A line of the form: kind key=value key="value" ...
struct Record {
    // A view into the text that `read` holds, as are the values taken from it; none may outlive
    // that text.
    std::string_view line;

    std::string_view kind() const { return line.substr(0, line.find(' ')); }

    std::string_view text(const std::string& key) const {
        // The space and the equals sign keep a key from matching part of another: `x` is not found
        // in `xoffset=3`.
        const std::size_t found = line.find(' ' + key + '=');
        if (found == std::string_view::npos) return {};
        const std::string_view rest = line.substr(found + key.size() + 2);
        // A quoted value may hold spaces and ends at the next quote.
        return rest.starts_with('"') ? rest.substr(1, rest.find('"', 1) - 1) : rest.substr(0, rest.find(' '));
    }

    /// 0 when absent or out of the type's range.
    template <class Integer = std::int16_t>
    Integer number(const std::string& key) const {
        // Parsing stops at the first character that is no digit, so a carriage return at the end
        // of a line does no harm.
        const std::string_view digits = text(key);
        Integer value = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return value;
    }

    char32_t character(const std::string& key) const { return number<std::uint32_t>(key); }
};

}  // namespace

BitmapFont* BitmapFont::load(std::string_view file) {
    if (const auto loaded = loadedFonts.find(file); loaded != loadedFonts.end()) return loaded->second;
    auto* font = make<BitmapFont>();
    if (!font->read(file)) {
        reportMissing(file, files::exists(file) ? "not a usable bitmap font" : "not found");
        return nullptr;
    }
    loadedFonts.emplace(file, font);
    return font;
}

void BitmapFont::clearCache() {
    // Fonts that labels still hold live on, but the next load reads the file anew.
    loadedFonts.clear();
}

bool BitmapFont::read(std::string_view file) {
    const std::string text = files::read(file).value_or("");
    for (std::size_t start = 0; start < text.size();) {
        // A last line without a line break ends at the text's end; `start` then passes the size
        // and the loop stops.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const Record record{std::string_view(text).substr(start, end - start)};
        start = end + 1;

        if (record.kind() == "common") {
            lineHeight_ = record.number("lineHeight");
        } else if (record.kind() == "page") {
            page_ = TextureCache::instance().load(files::sibling(file, record.text("file")));
        } else if (record.kind() == "char") {
            glyphs_[record.character("id")] = {
                .area = {record.number("x"), record.number("y"), record.number("width"),
                         record.number("height")},
                .offset = {record.number("xoffset"), record.number("yoffset")},
                .advance = static_cast<float>(record.number("xadvance")),
            };
        } else if (record.kind() == "kerning") {
            kernings_[{record.character("first"), record.character("second")}] = record.number("amount");
        }
    }
    // Lines of other kinds are passed over, so this is the one test of the whole file. A file that
    // could not be read counts as empty and fails here.
    return page_ && lineHeight_ > 0 && !glyphs_.empty();
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t character) const {
    const auto found = glyphs_.find(character);
    return found == glyphs_.end() ? nullptr : &found->second;
}

float BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto found = kernings_.find({first, second});
    // The order of the pair counts: A before V and V before A are separate entries.
    return found == kernings_.end() ? 0 : found->second;
}

}  // namespace engine
