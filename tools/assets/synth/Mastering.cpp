/*
 * Measures loudness and sets the final level of a clip. windowPowers() weights the sound and
 * averages it over overlapping windows, and the two loudness functions reduce those powers to one
 * level. master() uses that level to choose a gain, then calls limit(), which must come last
 * because the gain may lift peaks above the ceiling.
 */
#include "assets/synth/Mastering.h"

#include <algorithm>

#include "assets/synth/Envelope.h"
#include "assets/synth/Filter.h"

namespace assets::synth {
namespace {

constexpr double kHopSeconds = 0.05;
// Four hops of 0.05 s make a window of 0.2 s, and a new window starts at each hop.
constexpr std::size_t kHopsPerWindow = 4;

double decibelsOfPower(double power) {
    // Keeps the logarithm finite: silence reads as -120 dB.
    constexpr double kSilence = 1e-12;
    return 10 * std::log10(std::max(power, kSilence));
}

/// The power in overlapping windows, with the deep bass counting less and the treble more.
std::vector<double> windowPowers(const Samples& sound) {
    constexpr double kTrebleBoost = 0.6;
    Filter audible(Pass::kHigh, 50, 0.5);
    Filter body(Pass::kLow, 3000, 0.5);

    const std::size_t hop = sampleCount(kHopSeconds);
    // Each hop adds to its own entry and the three after it, so the extra entries keep the last
    // hop within bounds. Windows at either end are partly empty but are still divided by the full
    // length, so a very short sound measures quieter.
    std::vector<double> powers(sound.size() / hop + kHopsPerWindow);
    for (std::size_t start = 0; start < sound.size(); start += hop) {
        double energy = 0;
        for (std::size_t i = start; i < std::min(start + hop, sound.size()); ++i) {
            const double heard = audible.next(sound[i]);
            // Well above 3000 Hz the low-pass leaves little to subtract, so the amplitude is
            // raised by up to 1.6, about 4 dB. Both filters carry state and must see the samples
            // once, in order.
            const double weighted = heard + kTrebleBoost * (heard - body.next(heard));
            energy += weighted * weighted;
        }
        for (std::size_t window = 0; window < kHopsPerWindow; ++window) {
            powers[start / hop + window] += energy / static_cast<double>(hop * kHopsPerWindow);
        }
    }
    return powers;
}

/// Lets each dip in the gain recover gradually in the direction of travel, carrying on round the end.
template <typename Iterator>
void soften(Iterator first, Iterator last, double seconds) {
    const auto factor = static_cast<float>(decayFactor(seconds));
    float gain = 1;
    // The second lap starts from the gain that the first ended with, so a dip near one end also
    // shapes the other.
    for (int lap = 0; lap < 2; ++lap) {
        for (auto sample = first; sample != last; ++sample) {
            // The distance to 1 shrinks by the factor at each sample: with a factor of 0.5, a gain
            // of 0.6 recovers to 0.8, then 0.9. Taking the minimum means that a gain is only ever
            // lowered, so peaks stay under the ceiling.
            gain = *sample = std::min(*sample, 1 - (1 - gain) * factor);
        }
    }
}

}  // namespace

double averageLoudness(const Samples& sound) {
    constexpr double kRestBelowLoudest = 0.01;
    const std::vector<double> powers = windowPowers(sound);
    // The gate lies 20 dB below the loudest window. That window itself passes, even in silence
    // where the gate is 0, so the count is not zero.
    const double gate = std::ranges::max(powers) * kRestBelowLoudest;
    double sum = 0;
    int count = 0;
    for (const double power : powers) {
        if (power < gate) continue;
        sum += power;
        ++count;
    }
    return decibelsOfPower(sum / count);
}

double highestLoudness(const Samples& sound) {
    return decibelsOfPower(std::ranges::max(windowPowers(sound)));
}

void limit(Clip& clip, double ceiling) {
    constexpr double kLookAheadSeconds = 0.015;
    constexpr double kReleaseSeconds = 0.25;

    const auto highest = static_cast<float>(gainOf(ceiling));
    Samples gains(clip.size());
    for (std::size_t i = 0; i < clip.size(); ++i) {
        // One gain serves both channels, which keeps the stereo balance. Under a ceiling of -4 dB,
        // a peak of 1 gets about 0.63, and anything quieter than the ceiling gets exactly 1.
        gains[i] = highest / std::max({highest, std::abs(clip.left[i]), std::abs(clip.right[i])});
    }
    // Running backwards first makes the gain sink ahead of a peak; the forward run then lets it
    // recover slowly afterwards.
    soften(gains.rbegin(), gains.rend(), kLookAheadSeconds);
    soften(gains.begin(), gains.end(), kReleaseSeconds);
    for (std::size_t i = 0; i < clip.size(); ++i) {
        clip.left[i] *= gains[i];
        clip.right[i] *= gains[i];
    }
}

void master(Clip& clip, double emphasis) {
    // A loop keeps its length, since trimming it would move the point where it repeats.
    if (!clip.loops) clip.trimTail();
    const double shortfall = clip.loops ? kMusicLoudness - averageLoudness(clip.mono())
                                        : kEffectLoudness - highestLoudness(clip.mono());
    clip.amplify(gainOf(shortfall + emphasis));
    limit(clip, kCeiling);
}

}  // namespace assets::synth
