#include "assets/kit/Svg.h"

#include <memory>
#include <stdexcept>

#include <librsvg/rsvg.h>

#include "assets/kit/Group.h"

namespace assets {

void drawSvg(Canvas& canvas, const std::string& file, const Box& box, const SvgOptions& options) {
    GError* error = nullptr;
    const auto check = [&](bool succeeded) {
        if (succeeded) return;
        const std::string reason = error ? error->message : "cannot be drawn";
        g_clear_error(&error);
        throw std::runtime_error(file + ": " + reason);
    };

    const std::unique_ptr<RsvgHandle, void (*)(gpointer)> handle(
        rsvg_handle_new_from_file(contentFile(file).c_str(), &error), g_object_unref);
    check(handle != nullptr);
    if (!options.css.empty()) {
        const auto* css = reinterpret_cast<const guint8*>(options.css.data());
        check(rsvg_handle_set_stylesheet(handle.get(), css, options.css.size(), &error));
    }
    const RsvgRectangle viewport{box.x, box.y, box.width, box.height};
    const std::string id = '#' + options.element;
    check(rsvg_handle_render_layer(handle.get(), canvas.context(),
                                   options.element.empty() ? nullptr : id.c_str(), &viewport, &error));
}

Picture renderSvg(const std::string& file, int width, int height, const SvgOptions& options) {
    return render(width, height,
                  [&](Canvas& canvas) { drawSvg(canvas, file, Box(0, 0, width, height), options); });
}

}  // namespace assets
