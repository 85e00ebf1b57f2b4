// Frames laid out side by side with their names and bounds, for a person to look over.
#pragma once

#include <string>
#include <vector>

#include "assets/kit/Atlas.h"

namespace assets {

/// Pages of at most about 1400 px a side, on sand.
std::vector<Picture> contactSheets(const std::vector<Frame>& frames);
/// Writes the contact sheets of a resource, if the program was asked for previews.
void previewFrames(const std::string& resource, const std::vector<Frame>& frames);

}  // namespace assets
