// What the bot thinks each thing that a ball of one colour could do is worth. A plain ball cleared is
// worth 10, and doing nothing 0.
#pragma once

#include <optional>
#include <vector>

#include "drive/bot/Pattern.h"
#include "drive/bot/View.h"

namespace drive::bot {

class Judge {
public:
    Judge(const View& view, vortle::BubbleTypes colour);

    vortle::BubbleTypes colour() const { return colour_; }

    /// Of joining a chain before one of its elements.
    float ofSlot(int chain, int element);
    float ofPrize(const Prize& prize) const;
    float ofMiss() const;
    float ofLasered(vortle::BubbleTypes colour) const { return ofBall(colour); }

private:
    struct Judged {
        Pattern pattern;
        float readiness;
        std::vector<std::optional<float>> slots;
    };

    float workOutSlot(int chain, int element);
    float ofClears(const std::vector<Pattern::Run>& cleared) const;
    float ofBall(vortle::BubbleTypes colour) const;
    float ofBrokenCombo() const;
    float readinessOf(const Pattern& pattern) const;

    const View& view_;
    vortle::BubbleTypes colour_;
    float danger_;
    std::vector<Judged> chains_;
    /// Kept to spare an allocation for every slot.
    Pattern trial_{{}};
};

}  // namespace drive::bot
