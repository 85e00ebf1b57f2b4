/*
 * Puts an application under a drive::Driver and steps it until a test's condition holds.
 * startScene() wraps the scene maker in a small application and goes on through
 * startApplication(). The waits and scripts use the driver made there, so without a start driver()
 * throws.
 */
#include "support/SceneTest.h"

#include <sstream>

#include "drive/ScriptRunner.h"

namespace support {
namespace {

class OneSceneApplication : public engine::Application {
public:
    OneSceneApplication(engine::Size designSize, std::function<engine::Scene*()> makeScene)
        : designSize_(designSize), makeScene_(std::move(makeScene)) {}

    bool launch() override {
        engine::Director::instance().setDesignSize(designSize_);
        // The scene is made only here, after the design size is set, so its constructor can
        // already go by that size.
        engine::Director::instance().replaceScene(makeScene_());
        return true;
    }

private:
    engine::Size designSize_;
    std::function<engine::Scene*()> makeScene_;
};

}  // namespace

void SceneTest::startScene(std::function<engine::Scene*()> makeScene, std::uint64_t seed) {
    startApplication(std::make_unique<OneSceneApplication>(kDesignSize, std::move(makeScene)), seed);
}

void SceneTest::startApplication(std::unique_ptr<engine::Application> application, std::uint64_t seed) {
    // emplace() destroys an earlier driver before it builds the new one.
    driver_.emplace(std::move(application), seed);
}

bool SceneTest::waitUntil(const std::function<bool()>& condition, double seconds) {
    for (double waited = 0; waited < seconds; waited += engine::Director::instance().frameInterval()) {
        if (condition()) return true;
        step();
    }
    // One more look after the last step, which also gives a wait of 0 seconds its one test.
    return condition();
}

bool SceneTest::waitForScene(std::string_view name, double seconds) {
    // The name alone is not enough, as the change to that scene may still be under way.
    return waitUntil([&] { return sceneName() == name && !engine::Director::instance().isChangingScene(); },
                     seconds);
}

std::string SceneTest::runScript(const std::string& script) {
    std::istringstream input(script);
    std::ostringstream output;
    drive::ScriptRunner(driver(), output).run(input);
    return output.str();
}

}  // namespace support
