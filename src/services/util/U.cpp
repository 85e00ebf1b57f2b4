/*
 * Converts numbers to text, cuts, splits and replaces in strings, picks localised frames and
 * writes values to the log. Nothing here keeps state, and the text helpers return new strings. The
 * whole-number logging overloads go through the text conversion and then the text overloads.
 */
#include "services/util/U.h"

#include <algorithm>
#include <cstdio>

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "services/assets/AssetsHelper.h"

namespace vortle {

std::string U::parseInt(int number) {
    return std::to_string(number);
}

std::string U::parseFloat(float number) {
    // Six significant digits are kept and trailing zeros dropped: 2.50 gives "2.5", 1234567 gives
    // "1.23457e+06".
    return engine::format("%g", number);
}

std::string U::subString(const std::string& text, int from, int to) {
    const int length = static_cast<int>(text.size());
    const int begin = std::clamp(from, 0, length);
    // The lower bound is `begin`, not 0, so a reversed range gives an empty text: "bubble" with 4
    // and 2 is cut from 4 to 4.
    return {text.begin() + begin, text.begin() + std::clamp(to, begin, length)};
}

std::vector<std::string> U::split(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    for (std::size_t begin = 0; begin < text.size();) {
        const std::size_t end =
            separator.empty() ? text.size() : std::min(text.find(separator, begin), text.size());
        pieces.push_back(text.substr(begin, end - begin));
        // Reaching the end stops the loop, so "a,,b," gives "a", "" and "b" but no fourth piece.
        begin = end + separator.size();
    }
    return pieces;
}

std::string U::relaceAll(const std::string& text, const std::string& from, const std::string& to) {
    if (text.empty()) std::printf("can not find %s\n", to.c_str());
    // An empty `from` is found at every position, so the loop below would never end.
    if (from.empty()) return text;

    std::string result = text;
    // The search resumes behind the inserted text. Otherwise turning "a" into "aa" would keep
    // finding its own output.
    for (auto at = result.find(from); at != std::string::npos; at = result.find(from, at + to.size())) {
        result.replace(at, from.size(), to);
    }
    return result;
}

engine::Sprite* U::getSpriteOfLocale(std::string name) {
    constexpr std::string_view kEnding = ".png";
    // "play.png" becomes "play_cn.png"; a name with another ending is used as it stands.
    if (AssetsHelper::isChinese() && name.ends_with(kEnding))
        name.insert(name.size() - kEnding.size(), "_cn");
    return engine::Sprite::createWithFrameName(name);
}

std::string U::getHost() {
    return "https://vortle.example.com/";
}

void U::dout(engine::Vec2 point) {
    engine::log("pos x=%f, y=%f", point.x, point.y);
}

void U::dout(engine::Vec2 point, const char* name) {
    engine::log("%s pos x=%f, y=%f", name, point.x, point.y);
}

void U::dout(engine::Rect rect) {
    engine::log("rect origin x=%f, y=%f, width=%f, height=%f", rect.origin.x, rect.origin.y, rect.size.width,
                rect.size.height);
}

void U::dout(engine::Rect rect, const char* name) {
    engine::log("%s rect origin x=%f, y=%f, width=%f, height=%f", name, rect.origin.x, rect.origin.y,
                rect.size.width, rect.size.height);
}

void U::dout(engine::Size size, const char* name) {
    engine::log("%s size width=%f, height=%f", name, size.width, size.height);
}

void U::dout(float value, const char* name) {
    engine::log("%s=%f", name, value);
}

void U::dout(const std::string& text) {
    engine::log("%s", text.c_str());
}

void U::dout(const std::string& text, const char* name) {
    engine::log("%s=%s", name, text.c_str());
}

void U::dout(int value) {
    dout(parseInt(value));
}

void U::dout(const char* name, int value) {
    dout(parseInt(value), name);
}

}  // namespace vortle
