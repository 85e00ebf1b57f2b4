/*
 * Picks the voice clip for a play, a pass or an answer and hands it to the audio engine. Singles,
 * pairs and triples have clips by rank; other combinations have a fixed clip, with one shared by
 * the three kinds of plane.
 */
#include "minigames/dizhu/Calls.h"

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"

namespace dizhu {
namespace {

using engine::format;

constexpr int kPassWordings = 4;
constexpr int kAnswerWordings = 3;

std::string soundOf(const CARDS_DATA& play) {
    switch (play.type) {
        // The clip number is the first card's plus one, so 0 plays 1.ogg; the list must not be
        // empty.
        case CARD_SINGLE: return format("sound/Man/%d.ogg", play.cards.front() + 1);
        case CARD_PAIR: return format("sound/Man/dui%d.ogg", play.cards.front() + 1);
        case CARD_TRIPLE: return format("sound/Man/tuple%d.ogg", play.cards.front() + 1);
        case CARD_BOMB: return "sound/Man/zhadan.ogg";
        case CARD_ROCKET: return "sound/Man/wangzha.ogg";
        case CARD_THREE_ONE: return "sound/Man/sandaiyi.ogg";
        case CARD_THREE_PAIR: return "sound/Man/sandaiyidui.ogg";
        case CARD_FOUR_TWO: return "sound/Man/sidaier.ogg";
        case CARD_FOUR_TWO_PAIRS: return "sound/Man/sidailiangdui.ogg";
        case CARD_STRAIGHT: return "sound/Man/shunzi.ogg";
        case CARD_PAIR_RUN: return "sound/Man/liandui.ogg";
        case CARD_PLANE:
        case CARD_PLANE_SINGLES:
        case CARD_PLANE_PAIRS: return "sound/Man/feiji.ogg";
        case CARD_ERROR: break;
    }
    return {};
}

}  // namespace

void callCombination(const CARDS_DATA& play) {
    if (const std::string sound = soundOf(play); !sound.empty()) engine::audio::playEffect(sound);
}

void callPass() {
    // The old count picks the clip: 0 to 3 give buyao1 to buyao4, and 4 starts again at buyao1.
    engine::audio::playEffect(format("sound/Man/buyao%d.ogg", s_index_sound_buyao++ % kPassWordings + 1));
}

void callAnswer() {
    engine::audio::playEffect(format("sound/Man/dani%d.ogg", s_index_sound_dani++ % kAnswerWordings + 1));
}

}  // namespace dizhu
