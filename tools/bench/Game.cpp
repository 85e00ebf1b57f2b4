#include "bench/Game.h"

#include <filesystem>
#include <fstream>

#include "app/GameApplication.h"
#include "app/GameFiles.h"
#include "engine/scene/Scene.h"
#include "modes/screens/game/GameScene.h"

namespace bench {

Game::Game() {
    if (!vortle::openGameFiles(data_.path(), resources_.path()))
        throw drive::Failure("the resources are missing");
}

void Game::addResource(const std::string& name, const std::string& text) const {
    const std::filesystem::path file = resources_.path() + name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

void Game::start(const std::string& scene) {
    driver_.reset();
    driver_.emplace(std::make_unique<vortle::GameApplication>(scene));
}

void Game::finishRollIn() {
    while (board().getIsRollIn()) driver().step();
}

vortle::TrackLayer& Game::board() {
    return *dynamic_cast<vortle::GameScene&>(*driver().scene().layer()).gameLayer();
}

}  // namespace bench
