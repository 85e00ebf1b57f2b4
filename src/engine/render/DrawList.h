// One frame as a list of quads, in batches of one texture and blend mode. A quad joins an earlier batch
// when it overlaps nothing that was added since, which saves a draw call and changes no pixel. Nodes record
// into the list and the renderer plays it; recording needs no graphics device.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Transform.h"
#include "engine/render/Texture.h"

namespace engine {

enum class BlendMode { Normal, Additive };

class DrawList {
public:
    /// The position is in design pixels from the top-left corner; the colour is premultiplied.
    struct Vertex {
        Vec2 position;
        Color color;
        Vec2 texturePoint;
    };
    /// Four vertices make a quad: bottom-left, bottom-right, top-right, top-left.
    struct Batch {
        Ref<Texture> texture;
        BlendMode blend;
        int firstVertex;
        int quadCount;
    };

    void reset(Size size, float pixelsPerUnit);
    Size size() const { return size_; }
    /// Display pixels to one design pixel, for content that is made at the display's resolution.
    float pixelsPerUnit() const { return pixelsPerUnit_; }

    /// Shows `area` of the texture (texels from its top-left corner) in `bounds` of a node's space.
    /// Without a texture the quad is filled with the colour. One that cannot be seen is dropped.
    void add(Texture* texture, Rect area, Rect bounds, const Transform& toScreen, Color color,
             BlendMode blend = BlendMode::Normal);

    std::span<const Vertex> vertices() const { return vertices_; }
    /// Each takes one draw call.
    std::span<const Batch> batches() const { return batches_; }

private:
    /// The upright box round a quad.
    struct Box {
        float left, right, bottom, top;

        bool overlaps(const Box& other) const;
    };

    static Box boxAround(const std::array<Vec2, 4>& corners);
    bool overlaps(const Batch& batch, const Box& box) const;
    std::vector<Batch>::iterator batchFor(Texture* texture, BlendMode blend, const Box& box);

    Size size_;
    float pixelsPerUnit_ = 1;
    std::vector<Vertex> vertices_;
    /// One for each quad.
    std::vector<Box> boxes_;
    std::vector<Batch> batches_;
};

}  // namespace engine
