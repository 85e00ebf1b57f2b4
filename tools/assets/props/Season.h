// How the boards of one season look.
#pragma once

#include "assets/kit/Canvas.h"
#include "assets/kit/Random.h"
#include "assets/props/Theme.h"

namespace assets {

enum class Habitat {
    Sea,
    Shallows,
    Bare,  ///< Land without lawn.
    Lawn,
    Land,
    Rim,  ///< Land at the screen's edge, which the prop may overhang.
};

/// One kind of scenery.
struct Prop {
    Habitat habitat;
    int count;      ///< At most, on a board.
    double radius;  ///< The room that it needs.
    /// Draws one round the origin; it is asked for several, to vary.
    void (*draw)(Canvas&, const Theme&, Random&);
    double lightRadius = 0;  ///< How far its glow reaches, if it has one.
};

struct Season {
    enum class Shore { Sand, Ice };
    enum class Edging { Pebbles, Kerb, Lights };

    Theme theme;
    Shore shore = Shore::Sand;
    Edging edging = Edging::Pebbles;
    bool lush = false;
    Tones lawn;
    Color vignette;
    std::vector<Prop> scenery;  ///< Placed in this order, and drawn with the first on top.
};

/// The beach, the jungle lagoon, the moonlit shore and the ice floe.
std::vector<Season> seasons();

}  // namespace assets
