// The frames of the loaded sheets, by name. A sheet is a property list whose "frames" dictionary
// gives each frame's "frame" {{x,y},{w,h}}, "sourceSize" {w,h} and "offset" {x,y} (from the centre
// of the untrimmed picture to that of the area, y up).
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/SpriteFrame.h"

namespace engine {

class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    /// Adds the sheet's frames, restoring any that were purged. Where two sheets share a name, the one
    /// added last has it. False, and reported, when a file is missing or malformed.
    /// Without `imageFile`, the image is the one beside the list that "metadata"/"textureFileName" names.
    bool addSheet(std::string_view propertyList, std::string_view imageFile = {});

    /// Null, and reported, when no loaded sheet has the frame.
    SpriteFrame* find(std::string_view name) const;
    bool contains(std::string_view name) const { return frames_.contains(name); }

    void remove(std::string_view name);
    /// Drops the frames that no node or animation uses, which frees their textures for a purge.
    void removeUnused();
    void clear() { frames_.clear(); }

private:
    std::map<std::string, Ref<SpriteFrame>, std::less<>> frames_;
};

}  // namespace engine
