/*
 * Packs frames into rows and rows into pages, and draws them with captions for checking by eye.
 * Cells are collected until the next one would pass the bottom of the page; then drawPage turns
 * them into a picture and the pen starts again at the top. A cell points into the caller's frames,
 * so that list must outlive the layout. The writing step asks for a preview path first and does no
 * drawing when there is none.
 */
#include "assets/kit/ContactSheet.h"

#include "assets/kit/Group.h"
#include "assets/kit/Lettering.h"
#include "assets/kit/Output.h"
#include "assets/kit/Shapes.h"

namespace assets {
namespace {

constexpr double kPageSide = 1400;
constexpr double kGap = 6;
constexpr double kCaptionHeight = 16;
constexpr double kLeastCellWidth = 64;
constexpr Color kBackground = 0xE6C48A;

struct Cell {
    const Frame* frame;
    Box box;
};

// The page shrinks to its furthest right and bottom edges plus one gap, so no cells give a 6 by 6
// picture.
Picture drawPage(const std::vector<Cell>& cells) {
    Point size;
    for (const Cell& cell : cells)
        size = {std::max(size.x, cell.box.right()), std::max(size.y, cell.box.bottom())};
    const auto drawCells = [&](Canvas& canvas) {
        canvas.paint(kBackground);
        for (const auto& [frame, box] : cells) {
            const Box bounds(box.x, box.y, frame->picture.width(), frame->picture.height());
            canvas.stroke(rectangle(bounds.grown(0.5)), {kBlack, 0.12}, 1);
            canvas.draw(frame->picture, bounds);
            // Without ".png" in the name, rfind gives npos and substr keeps the whole name.
            drawText(canvas, frame->name.substr(0, frame->name.rfind(".png")),
                     {box.x, box.bottom() - kCaptionHeight / 2},
                     {.size = 12,
                      .top = 0x40280C,
                      .align = Align::Left,
                      .maxWidth = box.width,
                      .weight = 0,
                      .tracking = 0});
        }
    };
    return render(static_cast<int>(size.x + kGap), static_cast<int>(size.y + kGap), drawCells, 1);
}

}  // namespace

std::vector<Picture> contactSheets(const std::vector<Frame>& frames) {
    std::vector<Picture> pages;
    std::vector<Cell> cells;
    Point pen(kGap, kGap);
    double rowBottom = 0;
    for (const Frame& frame : frames) {
        const double width = std::max<double>(frame.picture.width(), kLeastCellWidth);
        const double height = frame.picture.height() + kCaptionHeight;
        // A new row starts below the tallest cell so far. Frames 200 wide go six to a row: the
        // seventh would start at 1242 and end at 1442.
        if (pen.x + width > kPageSide) pen = {kGap, rowBottom + kGap};
        // A frame too tall for an empty page stays on it, and the page grows; otherwise a blank
        // page would come first.
        if (pen.y + height > kPageSide && !cells.empty()) {
            pages.push_back(drawPage(cells));
            cells.clear();
            pen = {kGap, kGap};
            rowBottom = 0;
        }
        cells.push_back({&frame, {pen.x, pen.y, width, height}});
        pen.x += width + kGap;
        rowBottom = std::max(rowBottom, pen.y + height);
    }
    pages.push_back(drawPage(cells));
    return pages;
}

void previewFrames(const std::string& resource, const std::vector<Frame>& frames) {
    const std::string file = previewFile(resource);
    if (file.empty()) return;
    for (int number = 1; const Picture& page : contactSheets(frames)) {
        writePictureFile(file.substr(0, file.rfind('.')) + '-' + std::to_string(number++) + ".png", page);
    }
}

}  // namespace assets
