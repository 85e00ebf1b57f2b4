// Writes resources. Names are paths from the resource root; a failure throws.
#pragma once

#include <string>
#include <string_view>

#include "assets/kit/Canvas.h"

namespace assets {

inline constexpr int kLossless = 100;
/// At this quality and below, a WebP also gets fewer levels of opacity and a slower, tighter packing.
inline constexpr int kThrifty = 70;

/// The extension picks the format: .png, .webp or .jpg. A `quality` below kLossless makes a WebP
/// lossy, which suits backgrounds.
void savePicture(const std::string& name, const Picture& picture, int quality = kLossless);
/// For a screen that a window enlarges: saves what `area` holds of the drawing, at two pixels to the unit.
/// The game loads it as `name`, at the size of the area. Whatever the extension of `name`, the file is a
/// WebP.
void saveDenseDrawing(const std::string& name, const Box& area, const Drawing& drawing, int quality,
                      int supersample);
/// A lossy WebP that the game loads as `name`, for a picture that would be too large as a PNG.
void saveCompactPicture(const std::string& name, const Picture& picture, int quality);
/// The file in which the game looks for `name` at a density of 1, 2 or 3.
std::string denseName(const std::string& name, int density);
void saveText(const std::string& name, std::string_view text);

/// Like savePicture(), to any path and without a preview.
void writePictureFile(const std::string& path, const Picture& picture, int quality = kLossless);
/// The whole of a file below content/.
std::string readContent(const std::string& name);

/// The shortest form, to six significant digits.
std::string formatNumber(double value);

}  // namespace assets
