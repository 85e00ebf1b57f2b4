/*
 * Draws the buttons and page dots and adds them to a sheet. A table maps a button's name to its
 * box, colours and sign or label; callers ask for names, and each name becomes one picture per
 * state. Whether the entry has a sign decides between a round button and a pill. The names are
 * also the stems of the file names, so renaming an entry renames its pictures.
 */
#include "assets/screens/Controls.h"

#include <map>

#include "assets/kit/Kit.h"

namespace assets::screens {
namespace {

using namespace palette;

/// The boxes that the game lays out. Three round buttons, 30 px apart, are centred on the Arcade pause panel.
constexpr Box kRound = Box::around({}, 92, 96);
constexpr Box kCorner = Box::around({}, 76, 76);
constexpr Box kMode = Box::around({}, 300, 88);
constexpr Box kAnswer = Box::around({}, 190, 76);
constexpr Box kShortAnswer = Box::around({}, 160, 76);

/// What a button's underside and outline take of its box.
constexpr double kEdge = 8;
// Added on all sides of the layout box to give the picture's extent, so the shadow isn't cut off
// while the game still lays out the smaller box.
constexpr double kShadowReach = 8;

// Some table entries are filled by position, so the order of the first three fields matters. An
// empty `sign` marks a pill, which shows `label`; with a sign, the label is not drawn. `isSwitch`
// asks for a third, disabled picture.
struct Button {
    Box box;
    Tones tones;
    Path sign{};  ///< Of a round button.
    std::string_view label{};
    bool isSwitch = false;
    std::string_view normalSuffix = "_normal";
};

Path podium() {
    // The three steps differ in height but all end at y 17, so they stand on one line. The star
    // sits over the middle one.
    return roundedRect({-20, 3, 12, 14}, 2.5) + roundedRect({-6, -4, 12, 21}, 2.5) +
           roundedRect({8, 7, 12, 10}, 2.5) + star({0, -14.5}, 9.5);
}

Path skipAhead() {
    const Path arrowhead = roundedPolygon({{0, -17}, {23, 0}, {0, 17}}, 0.16);
    // The arrowheads are 23 long and set 19 apart, so the first one's tip reaches 4 into the
    // second.
    return arrowhead.moved({-18, 0}) + arrowhead.moved({1, 0});
}

// Built once, on the first call, and kept to the end of the program, so references to its entries
// stay valid. The keys are views of string literals, which last as long.
const std::map<std::string_view, Button>& buttons() {
    static const std::map<std::string_view, Button> table = {
        {"continue", {.box = kMode, .tones = kGreen, .label = "Continue"}},
        {"puzzle", {.box = kMode, .tones = kOrange, .label = "Puzzle"}},
        {"adventure", {.box = kMode, .tones = kBlue, .label = "Adventure"}},
        {"fantasy", {.box = kMode, .tones = kViolet, .label = "Fantasy"}},
        {"arcade", {.box = kMode, .tones = kPink, .label = "Arcade"}},
        {"yes", {.box = kShortAnswer, .tones = kPink, .label = "Quit"}},
        {"no", {.box = kShortAnswer, .tones = kGreen, .label = "Stay"}},
        {"rate_me", {.box = kAnswer, .tones = kGreen, .label = "Rate it!"}},
        {"no_thanks", {.box = kAnswer, .tones = kOrange, .label = "No thanks", .normalSuffix = ""}},
        {"chelp_back", {.box = kAnswer, .tones = kGreen, .label = "Got it!"}},
        {"achievements", {kRound, kOrange, iconPath(Icon::Trophy)}},
        {"leaderboard", {kRound, kViolet, podium()}},
        {"rank", {kRound, kViolet, podium()}},
        {"help", {kRound, kViolet, iconPath(Icon::Help)}},
        {"back", {kRound, kOrange, iconPath(Icon::Back)}},
        {"home", {kRound, kPink, iconPath(Icon::Home)}},
        {"play", {kRound, kGreen, iconPath(Icon::Play)}},
        {"replay", {kRound, kOrange, iconPath(Icon::Replay)}},
        {"next_level", {kRound, kGreen, skipAhead()}},
        {"select_level", {kRound, kViolet, iconPath(Icon::Grid)}},
        {"pause", {kCorner, kOrange, iconPath(Icon::Pause)}},
        {"sound", {.box = kRound, .tones = kBlue, .sign = iconPath(Icon::Sound), .isSwitch = true}},
        {"music", {.box = kRound, .tones = kBlue, .sign = iconPath(Icon::Music), .isSwitch = true}},
        {"music_arcade", {.box = kRound, .tones = kBlue, .sign = iconPath(Icon::Music), .isSwitch = true}},
        {"x2", {.box = kCorner, .tones = kGreen, .sign = textPath("x2", {.size = 42}), .isSwitch = true}},
    };
    return table;
}

void drawButton(Canvas& canvas, const Button& button, ButtonState state) {
    // A round button's radius comes from the height: 96 - 8 gives 88, so 44. A mode button of 300
    // by 88 becomes a pill of 292 by 80.
    const double height = button.box.height - kEdge;
    if (button.sign.empty()) {
        drawPillButton(canvas, button.box.width - kEdge, height, button.tones, button.label, state);
        return;
    }
    drawRoundButton(canvas, height / 2, button.tones, button.sign, state);
    // The bar goes on the large round switches, sound and music. The smaller "x2" is told apart by
    // its width and shows its disabled state without one.
    if (state == ButtonState::Disabled && button.box.width == kRound.width) {
        solid(canvas, pill(Box::around({}, 66, 6)).placed({0, -3}, -kPi / 4), kRed, {.bevel = 1.5});
    }
}

}  // namespace

void addButtons(Sheet& sheet, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        // `at` throws `std::out_of_range` for a name that isn't in the table, so a misspelt name
        // stops the run instead of leaving a picture out.
        const Button& button = buttons().at(name);
        const auto add = [&](std::string_view suffix, ButtonState state) {
            sheet.draw(std::string(name).append(suffix) + ".png", button.box, button.box.grown(kShadowReach),
                       [&](Canvas& canvas) { drawButton(canvas, button, state); });
        };
        // "play" gives "play_normal.png" and "play_selected.png", and "sound" also
        // "sound_disable.png". An empty suffix gives the bare name, as in "no_thanks.png".
        add(button.normalSuffix, ButtonState::Normal);
        add("_selected", ButtonState::Selected);
        if (button.isSwitch) add("_disable", ButtonState::Disabled);
        // The menu and the game know this button's resting frame by different names.
        if (name == "rate_me") add("", ButtonState::Normal);
    }
}

void addPageDots(Sheet& sheet) {
    sheet.draw("page_dot_black.png", 28, 28, [](Canvas& canvas) {
        // The white ring is wider than the dark disc's edge and shows round it, so the dot stands
        // out on dark backgrounds too.
        canvas.stroke(circle({}, 9), {kWhite, 0.85}, 4);
        hollow(canvas, circle({}, 9), {0x1C6CB0, kNavy, 0x041840}, 2);
    });
    // This dot is larger than the hollow one, with a radius of 12 against 9, and has a larger box
    // to hold its bevel and shadow.
    sheet.draw("page_dot_white.png", 36, 36, [](Canvas& canvas) {
        solid(canvas, circle({}, 12), {kWhite, 0xFFD884, kCream.dark}, {.bevel = 3, .shadow = 1.5});
        glint(canvas, {-3, -5}, 4);
    });
}

}  // namespace assets::screens
