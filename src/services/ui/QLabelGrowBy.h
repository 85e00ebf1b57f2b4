// An action that counts the number on a label on by a given amount.
#pragma once

#include "services/ui/QLabelGrowTo.h"

namespace quenmar2d {

class QLabelGrowBy : public QLabelGrowTo {
public:
    static QLabelGrowBy* actionWithDuration(float duration, int delta);
    bool initWithDuration(float duration, int delta);

    engine::Action* reverse() const override;

protected:
    void begin() override { readLabel(); }
};

}  // namespace quenmar2d
