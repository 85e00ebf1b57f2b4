// A fixture with an empty scene running at a design size of 200 x 100.
#pragma once

#include <string>

#include <gmock/gmock.h>

#include "engine/actions/Actions.h"
#include "engine/io/Image.h"
#include "engine/scene/Director.h"
#include "support/LogCapture.h"
#include "support/Sandbox.h"

namespace engine {

class StageTest : public testing::Test {
protected:
    StageTest() {
        director.setDesignSize({200, 100});
        director.replaceScene(scene = Scene::create());
        step();
    }
    ~StageTest() override { director.shutDown(); }

    void step(int count = 1) {
        for (int i = 0; i < count; ++i) director.step();
    }

    template <class NodeType>
    NodeType* add(NodeType* node, Vec2 position = {}, int z = 0) {
        node->setPosition(position);
        scene->addChild(node, z);
        return node;
    }

    /// A callback of any signature that adds to `events`.
    auto note(std::string event) {
        return [this, event = std::move(event)](auto...) { events += event; };
    }

    /// Makes a PNG resource of these pixels, the top row first.
    void addImage(const std::string& name, int width, const std::vector<Color>& pixels) {
        Image image{width, static_cast<int>(pixels.size()) / width};
        for (const Color pixel : pixels)
            image.pixels.insert(image.pixels.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
        ASSERT_TRUE(image.writePng(sandbox.resourceFolder() + name));
    }

    support::Sandbox sandbox;
    support::LogCapture log;
    Director& director = Director::instance();
    Scene* scene;
    std::string events;
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is at (" << arg.x << ", " << arg.y << ")";
    return arg.distanceTo({x, y}) < 0.001f;
}

}  // namespace engine
