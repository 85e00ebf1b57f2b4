/*
 * Collects named frames, then packs them onto one page and writes the picture, the property list
 * that locates each frame on it, and a preview. Both forms of draw() end in add(), so its checks
 * cover every frame. Pictures and layouts are held in dense pixels, and describe() divides by the
 * density as the list is made.
 */
#include "assets/kit/Sheet.h"

#include <stdexcept>
#include <utility>

#include "assets/kit/ContactSheet.h"
#include "assets/kit/Group.h"
#include "assets/kit/PropertyList.h"

namespace assets {
namespace {

PropertyList describe(const Frame& frame, const Atlas::Place& place, int density) {
    const auto pair = [density](double first, double second) {
        return PropertyList::tuple({first / density, second / density});
    };
    const Box source =
        frame.layout.empty() ? Box(0, 0, frame.picture.width(), frame.picture.height()) : frame.layout;
    // The offset runs from the centre of the source to the centre of the part that was kept. If
    // columns 10 to 50 of a picture 100 wide remain, it is 30 - 50 = -20, written as -10 at
    // density 2.
    const double offsetRight = place.left + place.width / 2.0 - source.centre().x;
    const double offsetDown = place.top + place.height / 2.0 - source.centre().y;
    // Picture rows count downward but the list's offset counts upward, hence the minus sign.
    return PropertyList::dict()
        .set("frame", '{' + pair(place.x, place.y) + ',' + pair(place.width, place.height) + '}')
        .set("offset", pair(offsetRight, -offsetDown))
        .set("sourceSize", pair(source.width, source.height));
}

}  // namespace

void Sheet::add(const std::string& name, Picture picture, Trim trim) {
    if (std::ranges::count(frames_, name, &Frame::name) > 0)
        throw std::runtime_error("two frames are named " + name);
    if (picture.width() <= 0 || picture.height() <= 0) throw std::runtime_error(name + " has no pixels");
    frames_.push_back({name, std::move(picture), trim});
}

void Sheet::draw(const std::string& name, int width, int height, const Drawing& drawing) {
    const Box box = centred(width, height);
    draw(name, box, box, drawing);
}

void Sheet::draw(const std::string& name, const Box& layout, const Box& extent, const Drawing& drawing) {
    add(name, renderDense(extent, density_, drawing));
    // The picture starts at the corner of `extent`, so the layout is measured from there. A layout
    // from -10 to 10 in an extent from -15 to 15 starts at 5, or 10 in dense pixels at density 2.
    const Box box = layout.moved({-extent.x, -extent.y});
    frames_.back().layout = {box.x * density_, box.y * density_, box.width * density_, box.height * density_};
}

void Sheet::save(const std::string& stem, const std::string& extension, int quality) const {
    const Atlas atlas = packAtlas(frames_);
    const std::string texture = stem + extension;
    writePictureFile(outputFile(denseName(texture, density_)), atlas.page, quality);

    PropertyList frames = PropertyList::dict();
    for (std::size_t index = 0; index < frames_.size(); ++index) {
        // Places are matched to frames by index alone, so frames_ must keep the order it was
        // packed in.
        frames.set(frames_[index].name, describe(frames_[index], atlas.places[index], density_));
    }
    // The list names the texture without its folder and without the density. If there is no slash,
    // rfind() gives npos, and adding 1 wraps to 0, which keeps the whole name.
    PropertyList::dict()
        .set("frames", std::move(frames))
        .set("metadata", PropertyList::dict().set("textureFileName", texture.substr(texture.rfind('/') + 1)))
        .save(stem + ".plist");
    previewFrames(texture, frames_);
}

// A number with more figures than `digits` is kept whole: 123 with two digits stays "123".
std::string numbered(const std::string& prefix, int number, int digits, const std::string& suffix) {
    const std::string figures = std::to_string(number);
    return prefix + std::string(std::max(0, digits - static_cast<int>(figures.size())), '0') + figures +
           suffix;
}

}  // namespace assets
