// A colour with straight alpha, written as `0xFFA412`, `{0xFFA412, 0.5}` or `{kWhite, 0.5}`.
#pragma once

namespace assets {

struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 0;

    /// Transparent.
    constexpr Color() = default;
    constexpr Color(int hex, double opacity = 1)
        : Color((hex >> 16 & 255) / 255.0, (hex >> 8 & 255) / 255.0, (hex & 255) / 255.0, opacity) {}
    constexpr Color(Color base, double opacity) : Color(base.red, base.green, base.blue, opacity) {}
    constexpr Color(double r, double g, double b, double a) : red(r), green(g), blue(b), alpha(a) {}

    constexpr bool visible() const { return alpha > 0; }
};

inline constexpr Color kWhite = 0xFFFFFF;
inline constexpr Color kBlack = 0x000000;

constexpr Color mix(Color from, Color to, double share) {
    const auto blend = [share](double a, double b) { return a + (b - a) * share; };
    return {blend(from.red, to.red), blend(from.green, to.green), blend(from.blue, to.blue),
            blend(from.alpha, to.alpha)};
}

constexpr Color lighter(Color color, double share) {
    return mix(color, {kWhite, color.alpha}, share);
}

/// Darkens toward a deep violet, which keeps a shade rich where black would muddy it.
constexpr Color darker(Color color, double share) {
    return mix(color, {0x200C30, color.alpha}, share);
}

/// The three colours of a solid: its lit top, its body and its outline.
struct Tones {
    Color light;
    Color base;
    Color dark;
};

constexpr Tones tonesOf(Color base) {
    return {lighter(base, 0.45), base, darker(base, 0.6)};
}

}  // namespace assets
