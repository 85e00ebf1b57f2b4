/*
 * Paints the scene inside a season's card from hand-placed coordinates. One function per season
 * returns a View, and drawIslandView paints it from back to front: sea and land, the track with
 * its orbs, the pool, props, fireflies and a darkened rim. Coordinates count from the middle of
 * the box with y down. Some of them lie outside the box, so the caller has to clip. The Random
 * objects start from fixed seeds, so the scattered details don't vary by chance between runs.
 */
#include "assets/screens/IslandView.h"

#include "assets/props/Props.h"
#include "assets/props/Seascape.h"

namespace assets::screens {
namespace {

using enum Thing;

// Radius of the water. The stone ring adds 16, so the pool takes up 90 from the middle.
constexpr double kPoolRadius = 74;
// Orbs stand 2 * 18 = 36 apart along the track, and the channel is 6 wider than that, so 42.
constexpr double kOrbSize = 18;
// Colour indices for drawOrb, starting at the track's outer end. The 17 orbs span 16 * 36 = 576
// units of track.
constexpr int kChain[] = {2, 2, 5, 3, 3, 0, 1, 1, 6, 4, 4, 2, 0, 0, 5, 5, 3};

// One season's scene. The theme is held by reference, so it must be bound to an object that
// outlives the View.
struct View {
    const Theme& theme;
    Seascape seascape;
    // Runs from the entry to the whirlpool at the last point. Bends should keep more than 90 + 27
    // = 117 from the middle, the pool's ring plus half the widest groove stroke, because the pool
    // is painted over the track.
    Points track;
    std::vector<PlacedThing> props;
    int fireflies = 0;
};

// The box's edges lie near 245. The land's left side, out to x = -350, and the track's first point
// at x = -270 are beyond them, so neither shows an end on the card.
View beach() {
    return {kBeach,
            {.islands = {{{-290, -150},
                          {-150, -168},
                          {-20, -182},
                          {100, -160},
                          {176, -90},
                          {196, 20},
                          {176, 130},
                          {100, 206},
                          {-20, 256},
                          {-280, 290},
                          {-350, 60}}},
             .lawns = {{{-280, 110}, {-200, 120}, {-160, 170}, {-100, 216}, {-130, 270}, {-280, 270}}}},
            {{-270, -36},
             {-180, -70},
             {-95, -112},
             {0, -130},
             {96, -92},
             {134, 0},
             {100, 96},
             {10, 138},
             {-100, 104}},
            {{Parasol, {-178, 24}, 44},
             {Boat, {190, 190}, 42, -0.8},
             {Lifebuoy, {212, -112}, 18},
             {Fish, {226, 90}, 10, 1.9},
             {Starfish, {-40, 204}, 14, 0.3},
             {Crab, {24, 196}, 22},
             {Bush, {-122, 214}, 28},
             {Flower, {-102, 200}, 12},
             {Palm, {-212, 176}, 84},
             {Palm, {-224, -130}, 62}}};
}

// Land and track come in from the right here, the track at x = 270. The frog at (-200, 172)
// belongs on the lilies at (-204, 176), so move the two together.
View jungle() {
    return {kJungle,
            {.islands = {{{300, -260},
                          {60, -270},
                          {-70, -190},
                          {-168, -90},
                          {-186, 20},
                          {-150, 130},
                          {-50, 196},
                          {90, 230},
                          {300, 300},
                          {370, 20}}},
             .lawns = {{{300, -250},
                        {70, -240},
                        {-50, -160},
                        {-132, -70},
                        {-144, 30},
                        {-90, 130},
                        {30, 170},
                        {150, 214},
                        {300, 270},
                        {330, 0}}}},
            {{270, 120},
             {170, 126},
             {70, 132},
             {-30, 128},
             {-108, 74},
             {-130, -16},
             {-80, -104},
             {20, -130},
             {116, -86}},
            {{Lilies, {-204, 176}, 34},
             {Lilies, {-212, -104}, 26},
             {Lilies, {-110, 216}, 22},
             {Fish, {-218, 60}, 11, -1.7},
             {Idol, {160, 18}, 42},
             {Tree, {226, -130}, 72},
             {Broadleaf, {236, 30}, 48},
             {Broadleaf, {200, 216}, 62},
             {Flower, {138, 200}, 14},
             {Toadstools, {92, 184}, 18},
             {Frog, {-200, 172}, 17, 0.4},
             {Butterfly, {190, -52}, 17, -0.4}}};
}

// This land runs off the bottom, where the track enters at y = 260. The closing 24 is the firefly
// count, which the other seasons leave at 0.
View moonlit() {
    return {kMoonlit,
            {.islands = {{{-184, -40},
                          {-140, -140},
                          {-20, -184},
                          {120, -160},
                          {196, -60},
                          {206, 80},
                          {290, 190},
                          {260, 320},
                          {-120, 330},
                          {-196, 190},
                          {-180, 70}}},
             .lawns = {{{130, 260}, {170, 190}, {230, 170}, {290, 260}}}},
            {{-70, 260},
             {-96, 160},
             {-128, 60},
             {-122, -50},
             {-50, -122},
             {50, -122},
             {122, -50},
             {128, 30},
             {102, 96}},
            {{Jellyfish, {-216, -104}, 20, 0.3},
             {Jellyfish, {-226, 40}, 14, -0.2},
             {Jellyfish, {218, -116}, 17, -0.3},
             {Campfire, {14, 184}, 28},
             {Lantern, {176, 100}, 22},
             {Lantern, {-152, 190}, 20},
             {Shell, {80, 206}, 11, 0.4},
             {Palm, {206, 206}, 82}},
            24};
}

// The seal at (196, 192) belongs on the first floe at (196, 196), so a change to one place needs
// the other.
View iceFloe() {
    return {kIceFloe,
            {.islands = {{{-300, -250},
                          {-60, -260},
                          {90, -186},
                          {176, -100},
                          {192, 20},
                          {160, 130},
                          {60, 192},
                          {-80, 196},
                          {-300, 170},
                          {-360, -40}}}},
            {{-270, 84},
             {-170, 100},
             {-70, 126},
             {30, 128},
             {108, 74},
             {130, -16},
             {80, -104},
             {-20, -130},
             {-112, -90}},
            {{Floe, {196, 196}, 40, 0.3},
             {Seal, {196, 192}, 26},
             {Floe, {216, -122}, 22, 1},
             {Floe, {-150, 226}, 20, 0.6},
             {Fir, {-222, -112}, 48},
             {Fir, {-176, -138}, 34},
             {Igloo, {-194, 0}, 44},
             {Penguin, {-122, 30}, 23},
             {Crystals, {-222, 146}, 20},
             {Snowman, {-132, -24}, 18}}};
}

// Holds functions, so that only the requested season is built. The order must match kSeasons in
// SeasonCards.cpp, whose index is passed in as the season.
constexpr View (*kViews[])() = {beach, jungle, moonlit, iceFloe};

void drawTrack(Canvas& canvas, const Points& track, const Theme& theme) {
    const Path groove = polyline(track);
    constexpr double kWidth = 2 * kOrbSize + 6;
    // The strokes go from wide to narrow, 54, 51, 42, 32 and 14, since each covers the middle of
    // the ones before. The lip, for example, stays visible for (51 - 42) / 2 = 4.5 on each side of
    // the channel.
    canvas.softStroke(groove, {theme.sand.dark, 0.4}, kWidth + 12, {2, {1, 3}});
    canvas.stroke(groove, theme.lip, kWidth + 9);
    canvas.stroke(groove, mix(theme.channel, theme.channelShade, 0.55), kWidth);
    canvas.softStroke(groove, theme.channel, kWidth - 10, {2, {1, 3}});
    canvas.softStroke(groove, {theme.sand.base, 0.45}, 14, {4, {1, 4}});

    const Points places = resampled(track, 2 * kOrbSize);
    // Stops at the shorter of the two lists, so a short track carries fewer orbs and is not read
    // past its end.
    for (std::size_t index = 0; index < std::size(kChain) && index < places.size(); ++index) {
        drawOrb(canvas, places[index], kOrbSize, kChain[index]);
    }
    Random random(5);
    // Shifts the origin to the track's last point until the function returns, which is why the
    // hole is drawn round {}. The stones begin at 25, inside the whirlpool's 27, to cover its
    // edge.
    const auto placed = canvas.at(track.back());
    drawWhirlpool(canvas, {}, 27);
    drawStoneRing(canvas, 25, 35, 10, theme.stone, random);
}

void drawPool(Canvas& canvas, const Theme& theme) {
    Random random(8);
    dropShadow(canvas, circle({}, kPoolRadius + 16), 5);
    // Reaches 76, while the stones drawn last begin at 74 and hide the rim.
    hollow(canvas, circle({}, kPoolRadius + 2), {theme.shallows, theme.deep, palette::kNavy}, 5);
    for (const double radius : {50.0, 62.0})
        canvas.stroke(circle({}, radius), {kWhite, 0.3}, 1.6, {radius * 0.6, 12, 6, 14});
    drawStoneRing(canvas, kPoolRadius, kPoolRadius + 16, 16, theme.stone, random);
}

}  // namespace

// The season indexes kViews directly, so it must be 0 to 3.
void drawIslandView(Canvas& canvas, const Box& box, int season) {
    const auto placed = canvas.at(box.centre());
    const Box window = Box::around({}, box.width, box.height);
    const View view = kViews[season]();
    drawSeascape(canvas, window, view.seascape, view.theme);
    // Turns the few hand-set points into a smooth curve and then into points 3 apart, close enough
    // for drawTrack to join them with straight lines.
    drawTrack(canvas, resampled(spline(view.track).flattened(), 3), view.theme);
    drawPool(canvas, view.theme);
    drawProps(canvas, view.props, view.theme);
    Random random(12);
    for (int count = 0; count < view.fireflies; ++count) drawFirefly(canvas, random.inside(window));
    // Comes last so that the darkening also falls on props and fireflies.
    vignette(canvas, window, {view.theme.deep, 0.25});
}

}  // namespace assets::screens
