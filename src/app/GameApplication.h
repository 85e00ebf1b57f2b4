// The game as the engine's main loop sees it: it sets up the view and the services and runs the first scene.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/Application.h"

namespace vortle {

class GameApplication : public engine::Application {
public:
    /// Given one of `sceneNames`, the game starts at that scene instead of at its beginning.
    explicit GameApplication(std::string startScene = {});

    static std::vector<std::string> sceneNames();

    engine::ContextAttributes contextAttributes() const override;
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;

private:
    std::string startScene_;
};

}  // namespace vortle
