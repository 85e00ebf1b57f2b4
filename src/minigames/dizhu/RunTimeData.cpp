/*
 * Fills the table's standings with randomly drawn names and equal first scores, which `SceneGame`
 * asks for only while `initialised` is false.
 */
#include "minigames/dizhu/RunTimeData.h"

#include "engine/base/Random.h"

namespace dizhu {
namespace {

constexpr int kFirstScore = 5000;

}  // namespace

void RunTimeData::setUp(std::vector<std::string> names) {
    // With fewer than two names the redraw below could never end.
    if (names.size() < 2) names = {"Sunny", "Coco", "Pebble"};
    const auto draw = [&] { return engine::random::below(static_cast<int>(names.size())); };

    std::array<int, kSeatCount> picks = {draw(), draw(), draw()};
    for (int index = 0; index < kSeatCount; ++index) {
        while (index > 0 && picks[index] == picks.front()) picks[index] = draw();
        standings[index] = {names[picks[index]], kFirstScore};
    }
    initialised = true;
}

}  // namespace dizhu
