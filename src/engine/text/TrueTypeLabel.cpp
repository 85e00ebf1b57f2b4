#include "engine/text/TrueTypeLabel.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/text/TrueTypeFonts.h"

namespace engine {
namespace {

/// The power of two nearest to a node's scale. A label that is scaled for good is set at about the
/// size it shows at, while one that pulses is not set anew in every frame.
float roughScale(const Transform& toScreen) {
    return std::exp2(std::clamp(std::round(std::log2(toScreen.yAxis.length())), -3.f, 1.f));
}

}  // namespace

TrueTypeLabel::TrueTypeLabel(std::string_view text, std::string_view font, float size)
    : Label(text), font_(font), size_(size) {
    layOut();
}

void TrueTypeLabel::setBox(Size box) {
    box_ = box;
    layOut();
}

void TrueTypeLabel::layOut() {
    setContentSize(box_ ? *box_ : truetype::measure(text(), font_, size_));
    texelsPerUnit_ = 0;
}

void TrueTypeLabel::draw(DrawList& list, const Transform& toScreen) {
    const float texelsPerUnit = list.pixelsPerUnit() * roughScale(toScreen);
    if (texelsPerUnit != texelsPerUnit_) {
        texelsPerUnit_ = texelsPerUnit;
        std::optional<Image> image =
            truetype::render(text(), font_, size_ * texelsPerUnit, box_ ? box_->width * texelsPerUnit : 0);
        texture_ = image ? make<Texture>(std::move(*image)) : nullptr;
    }
    if (!texture_) return;

    const Size texels = texture_->size();
    const Size size(texels.width / texelsPerUnit, texels.height / texelsPerUnit);
    const Rect bounds =
        box_ ? Rect({0, box_->height - size.height}, size) : Rect::around(contentSize().centre(), size);
    list.add(texture_, {{}, texels}, bounds, toScreen, color());
}

}  // namespace engine
