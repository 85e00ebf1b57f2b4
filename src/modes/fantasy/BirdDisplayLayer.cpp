/*
 * Lays out name and count pairs as a grid of labels with pictures. The tallies sit in a map, so
 * cells follow the order of names, and buildUI asks getMapItem for each cell until the grid or the
 * map runs out.
 */
#include "modes/fantasy/BirdDisplayLayer.h"

#include "core/birds/BirdConfig.h"
#include "engine/base/Log.h"
#include "modes/screens/Widgets.h"
#include "services/assets/AssetsHelper.h"
#include "services/layout/Layout.h"
#include "services/layout/LayoutUtils.h"

namespace vortle {

namespace {

constexpr int kRowStep = 50;
constexpr int kPictureGap = 5;

}  // namespace

BirdDisplayLayer::Tallies BirdDisplayLayer::countAllKinds(const std::function<int(const char*)>& countOf) {
    Tallies tallies;
    for (const BirdKind& kind : BirdConfig::kKinds) tallies[kind.name] = countOf(kind.name);
    return tallies;
}

BirdDisplayLayer* BirdDisplayLayer::makeHeading(Node* screen, Tallies tallies) {
    addPicture(screen, "tally_board.png", 0, Layout::centre());
    BirdDisplayLayer* heading = make(std::move(tallies));
    // The first row stands one step below TOTAL_STAR_Y, which leaves that line free for a star
    // total.
    heading->buildUI(
        {.rows = 3, .columns = 3, .origin = {100, Layout::TOTAL_STAR_Y - kRowStep}, .columnStep = 190});
    return heading;
}

void BirdDisplayLayer::buildUI(const Grid& grid) {
    for (int cell = 0; cell < grid.rows * grid.columns; ++cell) {
        const std::optional<EasyData> tally = getMapItem(cell);
        if (!tally) break;
        // Cells fill row by row: in three columns, cell 4 is row 1, column 1, one column step
        // right of the origin and 50 below it.
        const int row = cell / grid.columns;
        const int column = cell % grid.columns;
        const auto* count = addLabel(this, engine::format(column == 0 ? "%d" : "  %d", tally->getNum()),
                                     AssetsHelper::FONT_DEFAULT, 1,
                                     grid.origin + engine::Vec2(column * grid.columnStep, -row * kRowStep));
        LayoutUtils::outCentreRight(count, addPicture(this, tally->getName() + ".png", 1), kPictureGap, 0);
    }
}

// A map has no index, so this walks from its start. The bound check must come first, as stepping
// past the end is undefined.
std::optional<EasyData> BirdDisplayLayer::getMapItem(int index) const {
    if (index >= std::ssize(tallies_)) return std::nullopt;
    const auto& [name, count] = *std::next(tallies_.begin(), index);
    return EasyData(name, count);
}

}  // namespace vortle
