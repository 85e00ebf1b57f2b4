/*
 * Decides in init whether the image copies have to be made. If they are current, it just schedules
 * its departure; otherwise it builds a progress display and, after the enter transition, converts
 * one image a frame so that the bar can be redrawn in between. A non-null progressBar_ marks the
 * second case. Both ways end in update, which replaces this scene with the splash.
 */
#include "front/PreLoadingScene.h"

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/ProgressTimer.h"
#include "front/SplashScene.h"
#include "services/assets/AssetsHelper.h"
#include "services/assets/ImageCopies.h"
#include "services/layout/Layout.h"

namespace vortle {
namespace {

using engine::Sprite;
using engine::Vec2;

// Taken from the name list, so the loop's end and the percentage follow when images are added.
constexpr int kImageCount = static_cast<int>(imagecopies::kImageNames.size());
constexpr std::string_view kDecodeTimer = "decode";

constexpr int kIconZ = 1;
constexpr int kBarZ = 2;
constexpr float kIconAboveCentre = 100;
constexpr float kBarBelowIcon = 60;
constexpr float kCaptionBelowBar = 50;

}  // namespace

engine::Scene* PreLoadingScene::scene() {
    return engine::Scene::createWith<PreLoadingScene>();
}

bool PreLoadingScene::init() {
    if (imagecopies::areCurrent()) {
        leaveOnNextFrame();
        return true;
    }
    imagecopies::discardAll();
    AssetsHelper::loadPreLoadScene();
    initProgressDisplay();
    return true;
}

void PreLoadingScene::initProgressDisplay() {
    auto* icon = Sprite::createWithFrameName("loading_icon.png");
    icon->setPosition(Layout::centre() + Vec2(0, kIconAboveCentre));
    addChild(icon, kIconZ);

    auto* progressBackground = Sprite::createWithFrameName("progress_empty.png");
    // Relative to the icon, its parent: halfway across it and 60 below its lower edge.
    progressBackground->setPosition({icon->contentSize().width / 2, -kBarBelowIcon});
    icon->addChild(progressBackground);
    const Vec2 barCentre = progressBackground->contentSize().centre();

    auto* caption = Sprite::createWithFrameName(AssetsHelper::isChinese() ? "preload_desc_cn.png"
                                                                          : "preload_desc_en.png");
    caption->setPosition(barCentre - Vec2(0, kCaptionBelowBar));
    progressBackground->addChild(caption);

    progressBar_ = engine::ProgressTimer::create(Sprite::createWithFrameName("progress_full.png"));
    // Both bars are children of the icon, so the same position lays the full one over the empty
    // one.
    progressBar_->setPosition(progressBackground->position());
    progressBar_->setMidpoint({0, 0});
    // Changing by 1 across and 0 upwards from a midpoint at the left, the bar grows rightwards at
    // full height.
    progressBar_->setBarChangeRate({1, 0});
    icon->addChild(progressBar_, kBarZ);

    auto* marker = Sprite::createWithFrameName("loading_tag.png");
    // The centre comes from the empty bar, so it fits the full one as long as both pictures are
    // equally large.
    marker->setPosition(barCentre);
    progressBar_->addChild(marker);
}

void PreLoadingScene::onEnterTransitionFinished() {
    if (progressBar_) scheduleEveryFrame(kDecodeTimer, [this](float) { decodeImgage(); });
}

void PreLoadingScene::decodeImgage() {
    // The old count is the index and the raised one the number done, which the next lines rely on.
    decodeWebp(decodedCount_++);
    // Divided as floats, since whole numbers would give 0 until the end. With 8 images, 3 done
    // make 37.5, shown as 37.
    changeProgress(static_cast<int>(static_cast<float>(decodedCount_) / kImageCount * 100));
    if (decodedCount_ < kImageCount) return;

    unschedule(kDecodeTimer);
    // Marked after the last image, so a run that is cut short does not count as complete.
    imagecopies::markCurrent();
    leaveOnNextFrame();
}

void PreLoadingScene::decodeWebp(int index) {
    if (index >= 0 && index < kImageCount) imagecopies::convert(imagecopies::kImageNames[index]);
}

void PreLoadingScene::changeProgress(int percent) {
    progressBar_->setPercentage(static_cast<float>(percent));
}

void PreLoadingScene::leaveOnNextFrame() {
    // Also called from init, when this scene is still being built and cannot yet be replaced.
    scheduleEveryFrame("update", [this](float) { update(); });
}

void PreLoadingScene::update() {
    // Stops the timer first, or the next frame could create another splash.
    unscheduleAll();
    engine::Scene* splash = SplashScene::scene();
    // Without a layer the splash is dropped; the timers are gone, so this screen simply stays.
    if (!splash->layer()) {
        engine::log("Error: MainGameScene init failed.");
        return;
    }
    engine::Director::instance().replaceScene(splash);
}

bool PreLoadingScene::isReleasePngExist(const std::string& dir, const char* name) {
    // The null test comes first, because appending a null pointer to a string is undefined.
    return name && engine::files::exists(dir + name);
}

}  // namespace vortle
