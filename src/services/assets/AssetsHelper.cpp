/*
 * Registers the sprite sheets that the screens need and picks the file behind an image. Apart from
 * the preload screen, the screen loaders pass their sheet names to addImage, which asks
 * hasSoundCopy whether the PNG copy can be used and otherwise takes the packaged WebP. The frame
 * list comes from the package in both cases; just the image differs. getImageFileName makes the
 * same choice for callers that want a path.
 */
#include "services/assets/AssetsHelper.h"

#include <initializer_list>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/BatchNode.h"
#include "engine/scene/Sprite.h"
#include "services/assets/ImageCopies.h"
#include "services/settings/GameConfig.h"

namespace vortle {
namespace {

// Whoever asks is about to draw the image, so a sound copy is left in the texture cache.
bool hasSoundCopy(const std::string& name) {
    // This joins the same directory, name and ending as copyPath, so a change to one path must be
    // made in the other too.
    if (!AssetsHelper::isReleasePngExist((name + ".png").c_str())) return false;

    const std::string copy = imagecopies::copyPath(name);
    if (engine::TextureCache::instance().tryLoad(copy)) return true;

    engine::log("Discarding %s, which does not decode", copy.c_str());
    // With the bad file gone, the next request goes straight to the packaged image instead of
    // trying to decode it again.
    engine::files::remove(copy);
    return false;
}

void addImages(std::initializer_list<const char*> names) {
    for (const char* name : names) AssetsHelper::addImage(name);
}

}  // namespace

void AssetsHelper::addImage(const std::string& name) {
    if (hasSoundCopy(name)) {
        addImagePng(name);
    } else {
        addImageWebp(name);
    }
}

// Does not check that the copy exists or decodes; addImage has done so before it calls this.
void AssetsHelper::addImagePng(const std::string& name) {
    const std::string copy = imagecopies::copyPath(name);
    engine::log("pngFile:%s", copy.c_str());
    engine::SpriteFrameCache::instance().addSheet(imagecopies::packagedSheet(name), copy);
}

void AssetsHelper::addImageWebp(const std::string& name) {
    engine::SpriteFrameCache::instance().addSheet(imagecopies::packagedSheet(name),
                                                  imagecopies::packagedImage(name));
}

void AssetsHelper::init() {
    Language = engine::deviceLanguage();
}

bool AssetsHelper::isReleasePngExist(const char* file) {
    // The null test has to come first, since adding a null pointer to a string is undefined.
    return file && engine::files::exists(engine::files::writableDirectory() + file);
}

std::string AssetsHelper::getImageFileName(const std::string& name) {
    return hasSoundCopy(name) ? imagecopies::copyPath(name) : imagecopies::packagedImage(name);
}

std::string AssetsHelper::getGameFileName(const std::string& name) {
    return getImageFileName(name);
}

engine::Sprite* AssetsHelper::getLoadingSprite() {
    return engine::Sprite::createWithFile(getImageFileName("loading"));
}

engine::BatchNode* AssetsHelper::getSBN() {
    // The batch picks its file by the same check as addImage, so that it draws from the image
    // behind the sheet's frames.
    return engine::BatchNode::create(engine::TextureCache::instance().load(getImageFileName(BUBBLES_IMAGE)));
}

void AssetsHelper::loadPreLoadScene() {
    // This sheet is not in kImageNames, so the search for a copy is skipped.
    addImageWebp(PRELOAD_PLIST);
}

void AssetsHelper::loadSplashScene() {
    addImage(SPLASH_PLIST);
}

void AssetsHelper::loadMenuScene() {
    addImages({MENU_PLIST, MENU_BG_PLIST, MENU_COMMON_PLIST});
    if (GameConfig::getCurrentGameMode() == GAME_MODE_PUZZLE) addImage(WORLDS_PLIST);
}

void AssetsHelper::loadWorldSelectScene() {
    addImages({WORLDS_PLIST, LEVEL_COMMON_PLIST, GAME_DIALOG_PLIST});
}

void AssetsHelper::loadFantasyWorldSelectScene() {
    addImages({"fantasy", GAME_UI_PLIST, LEVEL_COMMON_PLIST, GAME_DIALOG_PLIST});
}

void AssetsHelper::loadGoalWorldSelectScene() {
    addImages({"challenge", LEVEL_COMMON_PLIST, GAME_DIALOG_PLIST});
}

void AssetsHelper::loadLevelScene() {
    addImages({LEVEL_COMMON_PLIST, GAME_DIALOG_PLIST});
}

void AssetsHelper::loadGameScene() {
    addImages({BUBBLES_PLIST, GAME_COMMON_PLIST, GAME_UI_PLIST});
}

void AssetsHelper::loadAchivementScene() {
    addImages({ARCADE_ACHIVEMENT_PLIST, GAME_DIALOG_PLIST});
}

void AssetsHelper::loadArcadeAchivementScene() {
    loadAchivementScene();
}

}  // namespace vortle
