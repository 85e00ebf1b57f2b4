/*
 * Turns sprite sheets into named frames and hands them out by name. `addSheet` reads the property
 * list, gets the texture from the texture cache and checks each entry before storing it, so one
 * bad entry costs only itself. The map holds a reference to each frame, and `removeUnused` relies
 * on that count to tell which are still in use elsewhere.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/NumberList.h"
#include "engine/io/PropertyList.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

/// Null when the entry describes no picture within the texture.
SpriteFrame* readFrame(const std::string& name, const Value& entry, Texture* texture) {
    const auto [x, y, width, height] = parseNumbers<4>(entry["frame"].asString());
    const Rect area(x, y, width, height);
    const Rect whole({}, texture->size());
    // The area is upright, so two opposite corners inside the texture put all of it inside.
    if (width <= 0 || height <= 0 || !whole.contains(area.origin) ||
        !whole.contains({area.right(), area.top()})) {
        return nullptr;
    }
    const Vec2 source = parsePoint(entry["sourceSize"].asString());
    const Size size = source.x > 0 && source.y > 0 ? Size(source.x, source.y) : area.size;
    // With a source size of 100 x 80, an offset of (5, -10) and an area of 40 x 20, the centre is
    // (55, 30) and the bounds start at (35, 20).
    const Vec2 centre = size.centre() + parsePoint(entry["offset"].asString());
    return make<SpriteFrame>(name, texture, area, size, Rect::around(centre, area.size));
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
    static SpriteFrameCache cache;
    return cache;
}

bool SpriteFrameCache::addSheet(std::string_view propertyList, std::string_view imageFile) {
    const std::optional<Value> sheet = readPropertyList(propertyList);
    if (!sheet) return false;
    Texture* texture = TextureCache::instance().load(
        imageFile.empty() ? files::sibling(propertyList, (*sheet)["metadata"]["textureFileName"].asString())
                          : std::string(imageFile));
    if (!texture) return false;

    const Value::Map& entries = (*sheet)["frames"].asMap();
    // A sheet without frames counts as malformed. Otherwise false may still mean that the good
    // frames were added.
    bool isSound = !entries.empty();
    for (const auto& [name, entry] : entries) {
        const auto cached = frames_.find(name);
        // A frame already made from this texture stays the same object; one from another texture
        // is replaced.
        if (cached != frames_.end() && cached->second->texture() == texture) continue;
        if (SpriteFrame* frame = readFrame(name, entry, texture)) {
            frames_[name] = frame;
        } else {
            isSound = false;
        }
    }
    if (!isSound) reportMissing(propertyList, "not a sound sprite sheet");
    return isSound;
}

SpriteFrame* SpriteFrameCache::find(std::string_view name) const {
    const auto found = frames_.find(name);
    if (found != frames_.end()) return found->second;
    reportMissing(name, "in no loaded sheet");
    return nullptr;
}

void SpriteFrameCache::remove(std::string_view name) {
    frames_.erase(std::string(name));
}

void SpriteFrameCache::removeUnused() {
    std::erase_if(frames_, [](const auto& entry) {
        SpriteFrame* frame = entry.second;
        // A count of one is the map's own reference.
        if (frame->referenceCount() > 1) return false;
        // The frame itself lives until the step ends, but a purge of textures may follow at once.
        frame->texture_ = nullptr;
        return true;
    });
}

}  // namespace engine
