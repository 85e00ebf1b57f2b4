// The pictures of the bubble shooter.
#include "assets/bubbles/Backdrops.h"
#include "assets/bubbles/Bubbles.h"
#include "assets/kit/Kit.h"

namespace assets::bubbles {
namespace {

/// Leaves room for the shadow.
constexpr int kBubblePicture = 88;
constexpr int kBackdropQuality = 92;

void makeBubbles() {
    for (int kind = 0; kind < kKinds; ++kind) {
        // Drawn round the origin, which the centred render puts in the middle; a diameter of 64 in
        // a picture of 88 leaves 12 on each side.
        const auto bubble = [kind](Canvas& canvas) { drawBubble(canvas, {}, kRadius, kind); };
        savePicture(numbered("bubble_", kind), renderCentered(kBubblePicture, kBubblePicture, bubble));
    }
}

// The name serves both the job and its file. The job can run after this returns, so it holds
// copies of the name and the drawing, not references to the arguments.
Job backdrop(const std::string& name, const Drawing& drawing) {
    return {name, [=] {
                savePicture(
                    name, render(static_cast<int>(kScreen.width), static_cast<int>(kScreen.height), drawing),
                    kBackdropQuality);
            }};
}

}  // namespace
}  // namespace assets::bubbles

int main(int argc, char** argv) {
    using namespace assets::bubbles;
    return assets::runGroup(argc, argv,
                            {backdrop("background1.jpg", drawCove),
                             backdrop("StartScene_CN.jpg", drawTitle),
                             {"bubbles", makeBubbles}});
}
