// The table of scenes: the one place that knows every screen's class.
#pragma once

#include <span>

#include "services/navigation/SceneTable.h"

namespace vortle {

std::span<const SceneTable::Row> sceneRows();

}  // namespace vortle
