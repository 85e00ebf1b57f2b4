// A view for unattended runs: real OpenGL with no display, started only when a picture is first asked for.
#pragma once

#include <optional>

#include "engine/io/Image.h"
#include "engine/platform/View.h"

namespace engine {

class OffscreenView final : public View {
public:
    /// The current frame, one pixel to a design pixel. Nothing, with a line in the log, when it cannot draw.
    [[nodiscard]] std::optional<Image> capture();

private:
    bool open();
};

}  // namespace engine
