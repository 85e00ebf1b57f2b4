/*
 * Runs the whole game from its start and judges it by the log, the files in the copy folder and
 * what is on screen. The first tests follow the converted image copies through repeated,
 * interrupted and damaged starts; they depend on copies lasting from one start to the next within
 * a test. The others open scenes directly or through the menu.
 */
#include <algorithm>
#include <filesystem>

#include "app/GameApplication.h"
#include "engine/io/Files.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/ui/Menu.h"
#include "front/MenuTag.h"
#include "services/assets/ImageCopies.h"
#include "support/game/GameTest.h"

namespace vortle {
namespace {

// The number of images that one full conversion writes; it has to follow the packaged set.
constexpr int kImageCount = 15;

class StartUpTest : public support::GameTest {
protected:
    /// Starts the game and answers how many images it converts on its way to the menu.
    int conversionsOfAStart() {
        // Clearing first limits the count to this start. The log is left filled, so callers can
        // look for further lines of the same start.
        log_.clear();
        start();
        EXPECT_TRUE(waitForScene("MenuScene"));
        return log_.count("writePath:");
    }

    void changeASheet() {
        const std::string sheet = imagecopies::packagedSheet("worlds");
        // One added line break is enough to make the sheet count as a new version.
        sandbox_.addResource(sheet, engine::files::read(sheet).value() + "\n");
    }

    static bool hasCopy(std::string_view name) { return engine::files::exists(imagecopies::copyPath(name)); }
};

TEST_F(StartUpTest, ImagesAreConvertedOnceForEachVersionOfTheSheets) {
    EXPECT_EQ(conversionsOfAStart(), kImageCount);
    EXPECT_EQ(conversionsOfAStart(), 0);
    // Still the log of the second start, which converted nothing.
    EXPECT_GT(log_.count("pngFile:"), 0);

    changeASheet();
    EXPECT_EQ(conversionsOfAStart(), kImageCount);
}

TEST_F(StartUpTest, AnInterruptedConversionStartsOver) {
    start();
    ASSERT_TRUE(waitUntil([&] { return log_.count("writePath:") == 2; }));
    // Two of 15 images are 13.3 percent, shown as 13. The next start converts all 15, including
    // the two already written.
    EXPECT_EQ(findNode<engine::ProgressTimer>()->percentage(), 13);
    EXPECT_EQ(conversionsOfAStart(), kImageCount);
}

TEST_F(StartUpTest, StartingAtASceneDrawsNothingFromStaleCopies) {
    conversionsOfAStart();
    start("menu");
    EXPECT_TRUE(hasCopy("menu"));

    changeASheet();
    start("menu");
    // The changed sheet is "worlds", yet the copy of "menu" is gone too: one change invalidates
    // the other copies as well.
    EXPECT_FALSE(hasCopy("menu"));
}

TEST_F(StartUpTest, ADamagedCopyIsPassedOver) {
    conversionsOfAStart();
    // Four bytes are the beginning of a PNG signature, so the file exists but holds no picture.
    ASSERT_TRUE(engine::files::write(imagecopies::copyPath("menu_bg"), "\x89PNG"));
    conversionsOfAStart();
    EXPECT_TRUE(shows("menu_bg.png"));
}

TEST_F(StartUpTest, AnImageThatCannotBeConvertedIsDrawnFromThePackage) {
    // A folder that is not empty stands in the copy's way.
    std::filesystem::create_directories(imagecopies::copyPath("menu_bg") + "/taken");
    EXPECT_EQ(conversionsOfAStart(), kImageCount - 1);
    EXPECT_EQ(log_.count("Can't convert images/menu_bg.webp"), 1);
    EXPECT_TRUE(shows("menu_bg.png"));
}

TEST_F(StartUpTest, TheHiddenMenuEntriesOpenTheBonusGames) {
    const std::pair<MenuTag, const char*> cases[] = {{MenuTag::Chess, "chess"},
                                                     {MenuTag::Cards, "cards"},
                                                     {MenuTag::Blocks, "blocks"},
                                                     {MenuTag::Bubbles, "bubbles"},
                                                     {MenuTag::Runner, "runner"}};
    for (const auto& [tag, game] : cases) {
        SCOPED_TRACE(game);
        start(game);
        // Name and size come from a direct start, so the menu entry is compared with the real
        // scene and no table of names is needed.
        const std::string name = sceneName();
        const engine::Size size = driver().scene().contentSize();

        start("menu");
        dynamic_cast<engine::MenuItem&>(*findNode<engine::Menu>()->childByTag(static_cast<int>(tag)))
            .activate();
        ASSERT_TRUE(waitForScene(name, 1));
        EXPECT_EQ(driver().scene().contentSize(), size);
    }
}

class EveryScene : public support::GameTest, public testing::WithParamInterface<std::string> {};

TEST_P(EveryScene, OpensWithNothingMissing) {
    start(GetParam());
    const std::string opened = sceneName();
    // Leaves time for a scene that would switch away by itself, which the name comparison below
    // would reveal.
    wait(3);
    EXPECT_NE(opened, "");
    EXPECT_EQ(sceneName(), opened);
    EXPECT_GT(driver().drawCalls(), 0);
    EXPECT_FALSE(shows("Undefined"));
}

INSTANTIATE_TEST_SUITE_P(Listed, EveryScene, testing::ValuesIn(GameApplication::sceneNames()),
                         [](const auto& scene) {
                             std::string name = scene.param;
                             // GoogleTest accepts only letters, digits and underscores in the
                             // names of parameterized tests.
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace vortle
