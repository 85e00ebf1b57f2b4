#include "assets/screens/IslandView.h"

#include "assets/props/Props.h"
#include "assets/screens/Scenery.h"

namespace assets::screens {
namespace {

using enum Thing;

constexpr double kPoolRadius = 74;
constexpr double kOrbSize = 18;
constexpr int kChain[] = {2, 2, 5, 3, 3, 0, 1, 1, 6, 4, 4, 2, 0, 0, 5, 5, 3};

void drawTrack(Canvas& canvas, const Points& track, const Theme& theme) {
    const Path groove = taperedStroke(track, [](double) { return 2 * kOrbSize + 6; });
    canvas.softStroke(polyline(track), {theme.sand.dark, 0.4}, 54, {2, {1, 3}});
    canvas.stroke(polyline(track), theme.lip, 52);
    canvas.stroke(polyline(track), theme.channel, 2 * kOrbSize + 6);
    canvas.innerShadow(groove, {theme.channelShade, 0.6}, {2.5, {2, 5}});

    const Points places = resampled(track, 2 * kOrbSize);
    for (std::size_t index = 0; index < std::size(kChain) && index < places.size(); ++index) {
        drawOrb(canvas, places[index], kOrbSize, kChain[index]);
    }
    Random random(5);
    const auto placed = canvas.at(track.back());
    drawWhirlpool(canvas, {}, 27);
    drawStoneRing(canvas, 25, 35, 10, theme.stone, random);
}

void drawPool(Canvas& canvas, const Theme& theme) {
    Random random(8);
    dropShadow(canvas, circle({}, kPoolRadius + 16), 5);
    hollow(canvas, circle({}, kPoolRadius + 2), {theme.shallows, theme.deep, palette::kNavy}, 5);
    for (const double radius : {50.0, 62.0})
        canvas.stroke(circle({}, radius), {kWhite, 0.3}, 1.6, {radius * 0.6, 12, 6, 14});
    drawStoneRing(canvas, kPoolRadius, kPoolRadius + 16, 16, theme.stone, random);
}

}  // namespace

void drawIslandView(Canvas& canvas, const Box& box, const Theme& theme) {
    const auto placed = canvas.at(box.centre());
    const Box view = Box::around({}, box.width, box.height);
    const Points island = {{-270, -150}, {-150, -168}, {-20, -182}, {100, -160}, {176, -90}, {196, 20},
                           {176, 130},   {100, 206},   {-20, 250},  {-260, 280}, {-330, 60}};
    Seascape seascape{.islands = {island}};
    if (&theme != &kIceFloe)
        seascape.lawns = {{{-260, 90}, {-190, 100}, {-150, 160}, {-90, 210}, {-120, 260}, {-260, 260}}};
    if (&theme == &kJungle)
        seascape.lawns.push_back(
            {{-260, -130}, {-140, -140}, {-110, -110}, {-170, -30}, {-180, 90}, {-260, 120}});
    drawSeascape(canvas, view, seascape, theme);

    const Points track = {{-250, -40}, {-170, -70}, {-95, -112}, {0, -130}, {96, -92},
                          {134, 0},    {100, 96},   {10, 138},   {-84, 112}};
    drawTrack(canvas, resampled(spline(track).flattened(), 3), theme);
    drawPool(canvas, theme);
    drawProps(canvas,
              {{Trinket, {-150, 30}, 26, -0.2},
               {Boat, {178, 186}, 40, -0.8},
               {Skerry, {200, -128}, 16},
               {Fish, {206, 104}, 10, 1.9},
               {Starfish, {-20, 196}, 14, 0.3},
               {Shell, {22, 190}, 10, 0.5},
               {Rock, {-214, 14}, 18},
               {Bush, {-112, 204}, 28},
               {Flower, {-92, 190}, 10},
               {Tree, {-196, 160}, 84},
               {Tree, {-204, -136}, 68}},
              theme);
    if (&theme == &kMoonlit) {
        Random random(12);
        for (int count = 0; count < 22; ++count) drawFirefly(canvas, random.inside(view));
    }
    vignette(canvas, view, {theme.deep, 0.3});
}

}  // namespace assets::screens
