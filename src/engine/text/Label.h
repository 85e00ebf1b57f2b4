// A node that shows a text, anchored at its centre. Its content size follows the text, and its
// colour tints the letters.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

class Label : public Node {
public:
    const std::string& text() const { return text_; }
    void setText(std::string_view text) {
        if (text == text_) return;
        text_ = text;
        layOut();
    }

protected:
    explicit Label(std::string_view text) : text_(text) { setAnchor({0.5f, 0.5f}); }

    virtual void layOut() = 0;

private:
    std::string text_;
};

}  // namespace engine
