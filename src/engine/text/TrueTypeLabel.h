// A label in a TrueType or system font, drawn at the display's own resolution. White until tinted.
#pragma once

#include <optional>

#include "engine/render/Texture.h"
#include "engine/text/Label.h"

namespace engine {

class TrueTypeLabel final : public Label {
public:
    /// `font` is a name of the alias table (text/TrueTypeFonts.cpp) or a packaged file.
    TrueTypeLabel(std::string_view text, std::string_view font, float size);
    /// Never null: with a missing font it draws nothing.
    static TrueTypeLabel* create(std::string_view text, std::string_view font, float size) {
        return make<TrueTypeLabel>(text, font, size);
    }

    /// Fixes the content size; the text wraps within it, aligned to the left and the top.
    void setBox(Size box);

private:
    void layOut() override;
    void draw(DrawList& list, const Transform& toScreen) override;

    std::string font_;
    float size_;
    std::optional<Size> box_;
    Ref<Texture> texture_;
    float texelsPerUnit_ = 0;
};

}  // namespace engine
