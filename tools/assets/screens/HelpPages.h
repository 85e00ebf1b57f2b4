// The two pages that explain the Challenge goals.
#pragma once

#include "assets/kit/Sheet.h"

namespace assets::screens {

void addHelpPages(Sheet& sheet);

}  // namespace assets::screens
