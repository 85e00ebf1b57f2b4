// The whole drawing kit in one include. tools/assets/README.md is the tour.
#pragma once

#include "assets/kit/BitmapFont.h"
#include "assets/kit/Buttons.h"
#include "assets/kit/Canvas.h"
#include "assets/kit/Finish.h"
#include "assets/kit/Group.h"
#include "assets/kit/Icons.h"
#include "assets/kit/Lettering.h"
#include "assets/kit/Output.h"
#include "assets/kit/Palette.h"
#include "assets/kit/Panels.h"
#include "assets/kit/Particles.h"
#include "assets/kit/PropertyList.h"
#include "assets/kit/Random.h"
#include "assets/kit/Shapes.h"
#include "assets/kit/Sheet.h"
#include "assets/kit/Svg.h"
