// The textures of image files, by the name they were asked for. A picture that a window enlarges may be
// packaged finer instead: "sky.png@2x.webp" stands in for an absent "sky.png", and measures half its pixels.
// With "@1x" it is only the smaller file.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

class TextureCache {
public:
    static TextureCache& instance();

    /// Null, and reported, when the file is missing or does not decode.
    Texture* load(std::string_view file);
    /// The same without the report, for a caller that has another file to fall back on.
    Texture* tryLoad(std::string_view file);
    bool contains(std::string_view file) const { return textures_.contains(file); }

    /// Whoever still uses the texture keeps it.
    void remove(std::string_view file);
    void removeUnused();
    void clear() { textures_.clear(); }

    /// For a program that launches the game many times and never draws it: from now on a file is decoded
    /// only once, to learn its size, and later textures of it have no pixels.
    void keepSizesOnly() { keepsSizesOnly_ = true; }

private:
    Texture* read(std::string_view file);

    bool keepsSizesOnly_ = false;
    std::map<std::string, Size, std::less<>> sizes_;
    std::map<std::string, Ref<Texture>, std::less<>> textures_;
};

}  // namespace engine
