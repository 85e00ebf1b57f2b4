// Makes the sounds and the music of the main game.

#include "assets/sounds/Effects.h"
#include "assets/synth/SoundFile.h"

namespace assets::sounds {
namespace {

synth::SoundFiles mainSounds() {
    // What is heard every second is softer than what is rare.
    synth::SoundFiles files = {
        {"sounds/bgm_game.mp3", synth::tuneFrom("main/game")},
        {"sounds/bgm_menu.mp3", synth::tuneFrom("main/menu")},
        {"sounds/win.ogg", synth::tuneFrom("main/win"), 2},
        {"sounds/lose.ogg", synth::tuneFrom("main/lose"), 1},
        {"sounds/button.ogg", button, -3},
        {"sounds/shoot.ogg", shoot, -3},
        {"sounds/collision.ogg", collision, -4},
        {"sounds/rolling.ogg", rolling, -10},  // several play at once
        {"sounds/bomb.ogg", bomb, 2},
        {"sounds/prop_back.ogg", rollBack},
        {"sounds/prop_stop.ogg", slowDown},
        {"sounds/star.ogg", star},
        {"sounds/path_point.ogg", pathPoint},
    };
    for (int step = 0; step < kComboSteps; ++step) {
        files.push_back(
            {"sounds/comb" + std::to_string(step) + ".ogg", [step] { return combo(step); }, step * 0.5});
    }
    return files;
}

}  // namespace
}  // namespace assets::sounds

int main(int argc, char** argv) {
    return assets::synth::runSoundGroup(argc, argv, {assets::sounds::mainSounds()});
}
