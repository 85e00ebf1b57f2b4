/*
 * Draws the frames between two scenes from a progress value alone, keeping no state. A fade shows
 * one scene at a time under a black sheet. A page turn draws one scene flat and bends a picture of
 * the other round a cylinder, and turning backward is the same with the scenes exchanged and the
 * progress reversed.
 */
#include "engine/scene/Transition.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

Color withAlpha(Color color, float alpha) {
    color.a = static_cast<std::uint8_t>(std::clamp(alpha, 0.f, 1.f) * 255);
    return color;
}

void drawFade(DrawList& list, Scene& leaving, Scene& entering, float progress) {
    (progress < 0.5f ? leaving : entering).drawTree(list, {});
    // Alpha is 0 at progress 0, 0.5 at 0.25 and 1 at 0.5, where the black hides the change of
    // scene.
    list.add(nullptr, {}, {{}, list.size()}, {}, withAlpha(kBlack, 1 - std::abs(2 * progress - 1)));
}

// The page rolls over an upright cylinder that travels from the right edge to beyond the left one.
// It is drawn in strips from its spine outward, which is also from the back to the front.
void drawPageTurn(DrawList& list, Scene& page, Scene& beneath, float turned) {
    constexpr int kStrips = 160;
    constexpr int kShadowBands = 12;
    constexpr Color kPaper{250, 244, 228};
    const Size size = list.size();
    const float radius = size.width / 12;
    // Ends two radii beyond the left edge, so that the shadow, which reaches that far right of the
    // fold, is gone too.
    const float fold = std::lerp(size.width, -2 * radius, turned);
    const auto angleAt = [&](float x) { return std::clamp((x - fold) / radius, 0.f, kPi); };
    const auto placeOf = [&](float x) {
        // Flat up to the fold, then round the cylinder, then back to the left. With fold 100 and
        // radius 10, x = 90 stays, x = 115.7 shows at 110 and x = 141.4 at 90.
        return std::min(x, fold) + radius * std::sin(angleAt(x)) - std::max(x - fold - kPi * radius, 0.f);
    };

    beneath.drawTree(list, {});
    // The bands all start at the fold and overlap, so the shadow thins out in steps to the right.
    for (int band = 1; band <= kShadowBands; ++band) {
        const Rect shadow(fold, 0, radius + radius * band / kShadowBands, size.height);
        list.add(nullptr, {}, shadow, {}, withAlpha(kBlack, 0.04f));
    }

    Texture* picture = renderToTexture(page, size, list.pixelsPerUnit())->texture();
    const float texelsPerStrip = picture->size().width / kStrips;
    for (int strip = 0; strip < kStrips; ++strip) {
        const float from = size.width * strip / kStrips;
        const float to = size.width * (strip + 1) / kStrips;
        const Rect upsideDown(placeOf(from), size.height, placeOf(to) - placeOf(from), -size.height);
        const float angle = angleAt(from);
        const float shade = 0.35f * std::sin(angle) * std::sin(angle);
        list.add(picture, {texelsPerStrip * strip, 0, texelsPerStrip, picture->size().height}, upsideDown, {},
                 kWhite);
        // Past a quarter turn the back of the page shows: paper, with the picture faint beneath
        // it.
        if (angle > kPi / 2) list.add(nullptr, {}, upsideDown, {}, withAlpha(kPaper, 0.85f));
        list.add(nullptr, {}, upsideDown, {}, withAlpha(kBlack, shade));
    }
}

}  // namespace

void Transition::draw(DrawList& list, Scene& leaving, Scene& entering, float progress) const {
    switch (kind) {
        case Kind::Fade: return drawFade(list, leaving, entering, progress);
        case Kind::PageTurnForward: return drawPageTurn(list, leaving, entering, progress);
        case Kind::PageTurnBackward: return drawPageTurn(list, entering, leaving, 1 - progress);
    }
}

}  // namespace engine
