// What a player sees of the board at one moment.
#pragma once

#include <array>
#include <vector>

#include "core/balls/BallTypes.h"
#include "core/path/Path.h"

namespace drive::bot {

struct SeenBall {
    /// 0 for a ball in a tunnel, which can be neither seen nor hit.
    vortle::BubbleTypes colour;
    vortle::BubbleSkills skill;
    int pathIndex;
    /// Path points a second.
    float pace;
};

struct SeenChain {
    const vortle::Path* path;
    /// From the entrance to the head.
    std::vector<SeenBall> balls;

    /// From 0 while the head is in the first half of the track to 1 at the exit.
    float danger() const;
};

/// A star or a bird.
struct Prize {
    engine::Vec2 position;
    engine::Vec2 velocity;
    /// How near a shot has to pass.
    float reach;
    bool isStar;
};

/// What the goal bar still asks for.
struct Wishes {
    std::array<bool, vortle::BUBBLE_TYPE_G + 1> colours{};
    /// The lengths of the chain reactions.
    std::vector<int> chains;
    bool combo = false;
    bool countsShots = false;
};

struct View {
    std::vector<SeenChain> chains;
    std::vector<Prize> prizes;
    Wishes wishes;
    /// Clears in a row so far.
    int combo = 0;
    /// Pixels a second.
    float shotSpeed = 0;

    float danger() const;
};

}  // namespace drive::bot
