// The keys of a level file that say what stands where.
#pragma once

#include <json/value.h>

#include "assets/levels/Itinerary.h"

namespace assets {

/// The background, paths, tunnel, bases, stars and decorations. On a plain board no decoration is
/// turned or flipped.
void addBoardKeys(Json::Value& level, const Itinerary::Visit& visit, int theme, bool plain, Random& random);

}  // namespace assets
