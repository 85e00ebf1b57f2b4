#include "assets/synth/Reverb.h"

#include <array>

#include "assets/synth/Envelope.h"
#include "assets/synth/Filter.h"

namespace assets::synth {
namespace {

// Lengths in samples. They are prime, so that the echoes never fall into step.
constexpr std::array<std::size_t, 8> kWallDelays = {1031, 1327, 1523, 1871, 2053, 2399, 2687, 3001};
constexpr std::array<std::size_t, 3> kDiffusionDelays = {113, 263, 421};

constexpr double kLowestEchoed = 220;  // hertz; the bass stays dry and clear
constexpr float kTrebleKept = 0.6F;    // at each reflection
constexpr float kDiffusion = 0.6F;

/// Smears every sample into a dense burst without colouring the sound.
void diffuse(Samples& sound, std::size_t delay) {
    Samples line(delay);
    for (std::size_t i = 0; i < sound.size(); ++i) {
        float& stored = line[i % delay];
        const float output = stored - kDiffusion * sound[i];
        stored = sound[i] + kDiffusion * output + 1e-18F;  // the bias keeps subnormal numbers away
        sound[i] = output;
    }
}

/// The way to a wall and back: a delay that loses level and treble.
class Wall {
public:
    Wall(std::size_t delay, double decay)
        : line_(delay), gain_(static_cast<float>(std::pow(decayFactor(decay), delay))) {}

    float echo() const { return dulled_ * gain_; }

    void feed(float input) {
        line_[position_] = input;
        if (++position_ == line_.size()) position_ = 0;
        dulled_ += kTrebleKept * (line_[position_] - dulled_);
    }

private:
    Samples line_;
    float gain_;
    std::size_t position_ = 0;
    float dulled_ = 0;
};

}  // namespace

void addReverb(Clip& clip, Room room) {
    const std::size_t length = clip.size() + sampleCount(room.decay);
    clip.left.resize(length);
    clip.right.resize(length);

    Samples send = clip.mono();
    Filter(Pass::kHigh, kLowestEchoed).apply(send);
    for (const std::size_t delay : kDiffusionDelays) diffuse(send, delay);

    std::vector<Wall> walls;
    walls.reserve(std::size(kWallDelays));
    for (const std::size_t delay : kWallDelays) walls.emplace_back(delay, room.decay);

    const auto wet = static_cast<float>(room.wet / 2);
    for (std::size_t i = 0; i < length; ++i) {
        // Every wall hears all the others, in a mix that neither adds nor loses energy.
        float shared = 0;
        for (const Wall& wall : walls) shared += wall.echo() * 2 / kWallDelays.size();
        for (std::size_t index = 0; index < walls.size(); ++index) {
            const float echo = walls[index].echo();
            const float sign = index % 4 < 2 ? 1.0F : -1.0F;
            (index % 2 == 0 ? clip.left : clip.right)[i] += wet * echo;
            walls[index].feed(sign * send[i] + echo - shared);
        }
    }
}

}  // namespace assets::synth
