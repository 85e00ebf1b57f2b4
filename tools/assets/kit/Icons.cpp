#include "assets/kit/Icons.h"

#include "assets/kit/Lettering.h"
#include "assets/kit/Shapes.h"

namespace assets {
namespace {

Path arrow() {
    return roundedPolygon({{21, 0}, {0, 20}, {0, 8}, {-18, 8}, {-18, -8}, {0, -8}, {0, -20}}, 0.18);
}

Path cross() {
    return roundedRect({-19, -5, 38, 10}, 4.5) + roundedRect({-5, -19, 10, 38}, 4.5);
}

Path grid() {
    Path squares;
    for (const double x : {-16.5, 2.5}) {
        for (const double y : {-16.5, 2.5}) squares += roundedRect({x, y, 14, 14}, 4);
    }
    return squares;
}

Path home() {
    return roundedPolygon({{0, -21},
                           {22, 0},
                           {14, 0},
                           {14, 17},
                           {4.5, 17},
                           {4.5, 4},
                           {-4.5, 4},
                           {-4.5, 17},
                           {-14, 17},
                           {-14, 0},
                           {-22, 0}},
                          0.15);
}

Path music() {
    return ellipse({-10, 12}, 7.5, 6, -0.3) + ellipse({9, 8}, 7.5, 6, -0.3) +
           roundedPolygon(
               {{-7, -15}, {16.4, -20}, {16.4, 8}, {12, 8}, {12, -10}, {-2.6, -7}, {-2.6, 12}, {-7, 12}},
               0.1);
}

Path sound() {
    return roundedPolygon({{-20, -7}, {-11, -7}, {1, -18}, {1, 18}, {-11, 7}, {-20, 7}}, 0.16) +
           band({}, 7, 11, -0.9, 0.9) + band({}, 16, 20, -0.85, 0.85);
}

Path trophy() {
    return Path("M-13 -17 H13 C13 -3 10 3 3 6 V12 H-3 V6 C-10 3 -13 -3 -13 -17 Z") +
           roundedRect({-11, 12, 22, 6}, 2.5) + band({-12, -7}, 5, 8.5, 1.3, 4.8) +
           band({12, -7}, 5, 8.5, -1.65, 1.85);
}

Path lock() {
    const Path keyhole = Path().arcTo({0, 5}, 3.6, 2.1, 7.32).lineTo({2.2, 14}).lineTo({-2.2, 14}).close();
    return roundedRect({-15, -4, 30, 23}, 5) + keyhole.reversed() +
           Path("M-11 -3 V-9 C-11 -23.5 11 -23.5 11 -9 V-3 H6 V-9 C6 -17 -6 -17 -6 -9 V-3 Z");
}

}  // namespace

Path iconPath(Icon icon) {
    switch (icon) {
        case Icon::Play: return roundedPolygon({{-13, -21}, {23, 0}, {-13, 21}}, 0.2);
        case Icon::Pause: return roundedRect({-13, -15, 10, 30}, 4) + roundedRect({3, -15, 10, 30}, 4);
        case Icon::Back: return arrow().mirrored();
        case Icon::Forward: return arrow();
        case Icon::Replay:
            return band({0, 1}, 10, 17.5, 0.25, 5.3) + roundedPolygon({{15, -20}, {21, -1}, {1, -4}}, 0.12);
        case Icon::Grid: return grid();
        case Icon::Home: return home();
        case Icon::Close: return cross().turned(kPi / 4);
        case Icon::Check:
            return roundedPolygon({{-20, 1}, {-13, -6}, {-5, 3}, {13, -17}, {21, -10}, {-5, 18}}, 0.15);
        case Icon::Plus: return cross().scaled(0.9);
        case Icon::Help: return textPath("?", {.size = 52});
        case Icon::Music: return music();
        case Icon::Sound: return sound();
        case Icon::Trophy: return trophy();
        case Icon::Lock: return lock();
    }
    return {};
}

void drawSign(Canvas& canvas, const Path& sign, Color outline) {
    canvas.stroke(sign.moved({0, 2}), outline, 4);
    canvas.stroke(sign, outline, 4);
    canvas.fill(sign, vertical(0, 18, {kWhite, 0xFFEFD0}));
}

}  // namespace assets
