// A label in a bitmap font: left-aligned, as wide as its longest line, and as high as its lines.
#pragma once

#include "engine/text/BitmapFont.h"
#include "engine/text/Label.h"

namespace engine {

class BitmapLabel final : public Label {
public:
    BitmapLabel(std::string_view text, std::string_view fontFile);
    /// Never null: with a missing font it draws nothing.
    static BitmapLabel* create(std::string_view text, std::string_view fontFile) {
        return make<BitmapLabel>(text, fontFile);
    }

private:
    struct Letter {
        Rect area;
        Rect bounds;
    };

    void layOut() override;
    void draw(DrawList& list, const Transform& toScreen) override;

    Ref<BitmapFont> font_;
    std::vector<Letter> letters_;
};

}  // namespace engine
