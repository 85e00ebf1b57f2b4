// Makes the sounds and the music of the bonus games.

#include "assets/bonus_sounds/BonusSounds.h"

int main(int argc, char** argv) {
    using namespace assets::sounds;
    return assets::synth::runSoundGroup(argc, argv,
                                        {chessSounds(), bubbleSounds(), towerDefenseSounds(), cardSounds()});
}
