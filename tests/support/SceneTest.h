// The fixture for playing scenes: a driver in a sandbox, with the log captured. Values put into
// engine::Store::shared() before the start are what the game finds saved. To play the whole game, see
// support/game/GameTest.h.
#pragma once

#include <functional>
#include <optional>

#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "drive/Screen.h"
#include "engine/scene/Director.h"
#include "support/LogCapture.h"
#include "support/Sandbox.h"

namespace support {

class SceneTest : public testing::Test {
protected:
    static constexpr engine::Size kDesignSize{640, 1136};

    /// Launches an application that only shows this scene. Starting again shuts the earlier one down and
    /// keeps the saved data.
    void startScene(std::function<engine::Scene*()> makeScene, std::uint64_t seed = 0);
    void startApplication(std::unique_ptr<engine::Application> application, std::uint64_t seed = 0);
    /// As closing the window does.
    void stop() { driver_.reset(); }

    drive::Driver& driver() { return driver_.value(); }
    void step(int count = 1) { driver().step(count); }
    void wait(double seconds) { driver().wait(seconds); }
    void tap(engine::Vec2 point) { driver().tap(point); }
    void drag(engine::Vec2 from, engine::Vec2 to) { driver().drag(from, to); }
    void key(engine::Key key) { driver().key(key); }
    void press(std::string_view name) { driver().press(name); }

    /// Steps until the condition holds; false when the time is up first.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, double seconds = 10);
    /// Waits until a scene of this name is running and takes input.
    [[nodiscard]] bool waitForScene(std::string_view name, double seconds = 10);
    /// Runs commands of vortle-drive and returns what they print.
    std::string runScript(const std::string& script);

    std::string sceneName() { return driver().scene().name(); }
    /// Whether a sprite with this picture, or a label with this text, is to be seen.
    static bool shows(std::string_view name) { return drive::screen::find(name) != nullptr; }

    /// The running scene's first node of this type, hidden or not; null when there is none.
    template <class NodeType>
    NodeType* findNode() {
        return findBelow<NodeType>(driver().scene());
    }

    Sandbox sandbox_;
    LogCapture log_;

private:
    template <class NodeType>
    static NodeType* findBelow(engine::Node& node) {
        if (auto* match = dynamic_cast<NodeType*>(&node)) return match;
        for (engine::Node* child : node.children()) {
            if (auto* match = findBelow<NodeType>(*child)) return match;
        }
        return nullptr;
    }

    std::optional<drive::Driver> driver_;
};

}  // namespace support
