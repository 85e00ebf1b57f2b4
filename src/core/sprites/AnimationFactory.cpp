/*
 * Builds each animation in two steps: collect numbered frames from the frame cache, then hand them
 * over with a delay and a restore flag. Backward playback loads the same ascending range and
 * reverses it. The hole animations share one frame list and differ in its order and speed.
 */
#include "core/sprites/AnimationFactory.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "services/assets/AssetsHelper.h"

namespace vortle {

namespace {

using engine::Animation;

constexpr int kRollFrames = 15;
constexpr int kExplosionFrames = 5;
constexpr float kExplosionDelay = 0.07F;
constexpr float kHoleOpeningDelay = 0.25F;
constexpr float kHoleClosingDelay = 0.1F;

// A range whose last number is below its first gives no frames.
Animation::Frames framesOf(const char* pattern, int first, int last) {
    Animation::Frames frames;
    for (int number = first; number <= last; ++number) {
        frames.emplace_back(engine::SpriteFrameCache::instance().find(engine::format(pattern, number)));
    }
    return frames;
}

// Splits at the last comma, so the pattern itself may contain commas. For "die_%03d.png,11" the
// frames 1 to 11 are loaded; a count that is not a number is read as 0 and gives none.
Animation::Frames framesOf(const std::string& spec) {
    const std::size_t comma = spec.rfind(',');
    if (comma == std::string::npos) return {};
    return framesOf(spec.substr(0, comma).c_str(), 1, std::atoi(spec.c_str() + comma + 1));
}

Animation::Frames reversed(Animation::Frames frames) {
    std::ranges::reverse(frames);
    return frames;
}

// One constant carries both the name pattern and the count, so it must keep the form that the
// splitting framesOf expects.
Animation::Frames holeFrames() {
    return framesOf(AssetsHelper::TEXTURE_NAME_GUI_DEFEND_FLAG);
}

Animation::Frames rollFrames(BubbleTypes colour) {
    return framesOf((colourLetter(colour) + std::string("_%03d.png")).c_str(), 1, kRollFrames);
}

// Rolling runs 1.3 times slower than the caller's delay: 0.1 becomes 0.13 seconds a frame. Both
// directions pass through here and so keep the same pace.
Animation* roll(Animation::Frames frames, float delay) {
    return Animation::create(std::move(frames), static_cast<float>(delay * 1.3), true);
}

}  // namespace

Animation* AnimationFactory::create(const char* pattern, int from, int to, float delay, bool restore) {
    return Animation::create(framesOf(pattern, from, to), delay, restore);
}

Animation* AnimationFactory::createReverse(const char* pattern, int from, int to, float delay, bool restore) {
    // The ends are swapped because framesOf only counts up. From 5 to 1, it loads 1 to 5 and the
    // reversal gives 5 to 1.
    return Animation::create(reversed(framesOf(pattern, to, from)), delay, restore);
}

Animation* AnimationFactory::createWithFormat(const std::string& spec, float delay, bool restore) {
    return Animation::create(framesOf(spec), delay, restore);
}

Animation* AnimationFactory::createBallRotate(BubbleTypes type, float delay) {
    // The type is checked before its letter is asked for, since the frame names are built from a
    // colour's letter.
    return roll(rollFrames(isColour(type) ? type : BUBBLE_TYPE_A), delay);
}

Animation* AnimationFactory::createBallReverseRotate(BubbleTypes type, float delay) {
    // Unlike the forward roll, this one puts no other colour in place of a type that is none.
    return roll(isColour(type) ? reversed(rollFrames(type)) : Animation::Frames(), delay);
}

Animation* AnimationFactory::createBubbleExplode(BubbleTypes colour) {
    const std::string pattern = colourLetter(colour) + std::string("_explode_%03d.png");
    return create(pattern.c_str(), 1, kExplosionFrames, kExplosionDelay, false);
}

Animation* AnimationFactory::createDieAnimation() {
    const Animation::Frames opening = holeFrames();
    Animation::Frames frames = opening;
    // The frames are appended from a separate copy, because inserting a vector's own range into
    // itself is not allowed. The widest frame comes twice in a row: three frames play as 1, 2, 3,
    // 3, 2, 1.
    frames.insert(frames.end(), opening.rbegin(), opening.rend());
    return Animation::create(std::move(frames), kHoleOpeningDelay, true);
}

Animation* AnimationFactory::createDyingAnimation() {
    return Animation::create(holeFrames(), kHoleOpeningDelay);
}

Animation* AnimationFactory::createDiedAnimation() {
    // Closing takes 0.1 seconds a frame against 0.25 for opening, so the same frames pass two and
    // a half times as fast.
    return Animation::create(reversed(holeFrames()), kHoleClosingDelay);
}

}  // namespace vortle
