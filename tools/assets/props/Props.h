// The kit, and the scenery and characters that several screens share, in one include.
// Unless it takes a position, a prop is drawn round the origin: place it with Canvas::at().
#pragma once

#include "assets/kit/Kit.h"
#include "assets/props/Bird.h"
#include "assets/props/Boat.h"
#include "assets/props/Lantern.h"
#include "assets/props/Orb.h"
#include "assets/props/Plants.h"
#include "assets/props/Rocks.h"
#include "assets/props/SeaLife.h"
#include "assets/props/Shore.h"
#include "assets/props/Star.h"
#include "assets/props/Theme.h"
#include "assets/props/Turtle.h"
#include "assets/props/Water.h"
#include "assets/props/Whirlpool.h"
