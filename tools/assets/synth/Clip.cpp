/*
 * Mixes mono sounds into a stereo pair and finishes the result. Sounds are added first; then the
 * clip is either wrapped into a loop or trimmed, since both change its length. Each step treats
 * the two channels alike, which keeps them equally long.
 */
#include "assets/synth/Clip.h"

#include <algorithm>

#include "assets/synth/Envelope.h"

namespace assets::synth {

Samples Clip::mono() const {
    Samples middle;
    mixInto(middle, left, 0.5);
    mixInto(middle, right, 0.5);
    return middle;
}

float Clip::peak() const {
    float highest = 0;
    for (std::size_t i = 0; i < size(); ++i)
        highest = std::max({highest, std::abs(left[i]), std::abs(right[i])});
    return highest;
}

void Clip::add(const Samples& sound, Placement placement) {
    // Pan -1 gives angle 0, all left; pan 0 gives an eighth of a turn, where both gains are 0.707
    // and their squares add up to 1.
    const double angle = (placement.pan + 1) * kTurn / 8;  // equal power at every position
    mixInto(left, sound, placement.gain * std::cos(angle), sampleCount(placement.at));
    mixInto(right, sound, placement.gain * std::sin(angle), sampleCount(placement.at));
}

void Clip::amplify(double gain) {
    for (Samples* channel : {&left, &right}) {
        for (float& sample : *channel) sample *= static_cast<float>(gain);
    }
}

void Clip::wrapInto(std::size_t length) {
    for (Samples* channel : {&left, &right}) {
        // The remainder folds a tail longer than the loop over it several times. A shorter clip is
        // padded with silence by the resize. The length must not be 0 unless the clip is empty.
        for (std::size_t i = length; i < channel->size(); ++i) (*channel)[i % length] += (*channel)[i];
        channel->resize(length);
    }
    loops = true;
}

void Clip::trimTail() {
    constexpr double kInaudible = -50;  // decibels below the peak
    constexpr double kFadeSeconds = 0.02;

    // In a silent clip the threshold is 0 and no sample lies below it, so nothing is cut.
    const double threshold = peak() * gainOf(kInaudible);
    std::size_t end = size();
    while (end > 0 && std::max(std::abs(left[end - 1]), std::abs(right[end - 1])) < threshold) --end;
    for (Samples* channel : {&left, &right}) {
        channel->resize(end);
        fadeOut(*channel, kFadeSeconds);
    }
}

}  // namespace assets::synth
