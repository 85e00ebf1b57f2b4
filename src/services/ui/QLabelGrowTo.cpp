#include "services/ui/QLabelGrowTo.h"

#include <string>

#include "engine/io/Value.h"
#include "engine/text/Label.h"

namespace quenmar2d {

QLabelGrowTo* QLabelGrowTo::actionWithDuration(float duration, int to) {
    auto* action = engine::make<QLabelGrowTo>();
    action->initWithDuration(duration, to);
    return action;
}

bool QLabelGrowTo::initWithDuration(float duration, int to) {
    setDuration(duration);
    to_ = to;
    return true;
}

void QLabelGrowTo::begin() {
    readLabel();
    delta_ = std::int64_t{to_} - start_;
}

void QLabelGrowTo::readLabel() {
    label_ = dynamic_cast<engine::Label*>(target());
    start_ = label_ ? engine::Value(label_->text()).asInt() : 0;
}

void QLabelGrowTo::update(float progress) {
    if (!label_) return;
    // A float cannot hold every large difference, and the last number has to be the true one.
    const auto grown =
        progress == 1 ? delta_ : static_cast<std::int64_t>(static_cast<float>(delta_) * progress);
    label_->setText(std::to_string(start_ + grown));
}

}  // namespace quenmar2d
