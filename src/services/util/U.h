// Small helpers for texts, and one-line output for debugging.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {
class Sprite;
}

namespace vortle {

class U {
public:
    /// Despite their names, these turn a number into text.
    static std::string parseInt(int number);
    static std::string parseFloat(float number);

    /// The characters from `from` up to, not including, `to`, as far as the text has them.
    static std::string subString(const std::string& text, int from, int to);
    /// The pieces between separators. An empty piece is kept unless it is the last.
    static std::vector<std::string> split(const std::string& text, const std::string& separator);
    static std::string relaceAll(const std::string& text, const std::string& from, const std::string& to);

    /// A sprite of the frame, or of its "_cn" variant when the game is shown in Chinese.
    static engine::Sprite* getSpriteOfLocale(std::string name);
    /// The maker's web site.
    static std::string getHost();

    static void dout(engine::Vec2 point);
    static void dout(engine::Vec2 point, const char* name);
    static void dout(engine::Rect rect);
    static void dout(engine::Rect rect, const char* name);
    static void dout(engine::Size size, const char* name);
    static void dout(float value, const char* name);
    static void dout(const std::string& text);
    static void dout(const std::string& text, const char* name);
    static void dout(int value);
    static void dout(const char* name, int value);
};

}  // namespace vortle
