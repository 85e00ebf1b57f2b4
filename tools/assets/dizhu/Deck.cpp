/*
 * Draws the parts of the cards and puts them together in two ways. addDeck() gives a sheet the
 * blanks, ranks, suits and joker marks as separate pictures, while drawCard() and drawJokerCard()
 * stack the same drawings into a finished face. Each part is drawn round its own origin, and the
 * places below say where that origin goes on a card. The court heads and the jester come from the
 * animals and their costumes.
 */
#include "assets/dizhu/Deck.h"

#include "assets/dizhu/Animals.h"
#include "assets/dizhu/Costumes.h"
#include "assets/kit/Kit.h"

namespace assets::dizhu {
namespace {

constexpr Box kFace = Box::around({}, 232, 304);
constexpr Box kBack = Box::around({}, 224, 352);
constexpr double kCornerRadius = 18;

// Where the game puts the marks. Only the left 80 px of a card in the hand can be seen.
constexpr Point kRankPlace{-80, -112};
// At half size a suit is about 60 px high and less wide, so round x = -80 it stays inside the
// visible strip, which runs from -116 to -36.
constexpr Point kSmallSuitPlace{-80, -32};
constexpr Point kJokerWordPlace{-80, -16};
constexpr Point kEmblemPlace{32, 48};

constexpr Tones kRedInk{0xFF5C58, 0xD81834, 0x86102C};
constexpr Tones kBlackInk{0x4C5480, 0x1C2040, 0x10102C};
constexpr Tones kPaper{kWhite, 0xFFF2D8, 0x7C5838};

constexpr std::string_view kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

struct Court {
    std::string_view rank;
    Head head;
    void (*hat)(Canvas&);
};

// drawRank() looks a card up here by its rank, so the letters must match those in kRanks.
constexpr Court kCourts[] = {
    {"J", drawFoxHead, drawSailorCap}, {"Q", drawCatHead, drawCrown}, {"K", drawTigerHead, drawCrown}};

const Tones& inkOf(Suit suit) {
    return suit == Suit::Diamonds || suit == Suit::Hearts ? kRedInk : kBlackInk;
}

TextStyle inkStyle(double size, const Tones& ink) {
    return {.size = size,
            .top = mix(ink.light, ink.base, 0.5),
            .bottom = ink.base,
            .weight = 0.02,
            .tracking = 0};
}

void drawBlank(Canvas& canvas) {
    const Path card = roundedRect(kFace, kCornerRadius);
    // Each card lies on its left neighbour, so that is where the shadow has to show.
    canvas.softFill(card, {palette::kShadow, 0.4}, {4, {-2, 3}, 1});
    solid(canvas, card, kPaper, {.outline = 1.8, .bevel = 2.5, .highlight = 0.9});
    const Path panel = roundedRect({-35, -138, 138, 276}, 10);
    canvas.fill(panel, vertical(-138, 138, {{0xFFE4A8, 0.2}, {0xF8C878, 0.4}}));
    {
        // The block ends the clip before the panel's border is drawn; otherwise the outer half of
        // that 2 px line would be cut away.
        const auto clipped = canvas.clip(panel);
        sunburst(canvas, kEmblemPlace, 190, 16, {kWhite, 0.9});
    }
    canvas.stroke(panel, {0xD8A458, 0.7}, 2);
}

void drawSuit(Canvas& canvas, Suit suit) {
    const Path shape = suitPath(suit);
    solid(canvas, shape, inkOf(suit), {.outline = 1.5, .bevel = 5, .shadow = 2, .highlight = 0.35});
    // The gloss is an oval larger than the part it lights, so the suit's own outline has to trim
    // it.
    const auto clipped = canvas.clip(shape);
    gloss(canvas, ellipse({-24, -34}, 46, 30, -0.5), 0.35);
}

/// A court card's head is part of its rank, and overhangs it.
void drawRank(Canvas& canvas, std::string_view rank, const Tones& ink) {
    // The letters are measured in the same style in which they are drawn below. If the two sizes
    // differ, the limit on the width no longer holds.
    const Path letters = textPath(rank, inkStyle(80, ink));
    // Ranks wider than 60 px are narrowed to that, and the others keep their width. Letters 90 px
    // wide, for example, are squeezed to 2/3.
    const double squeeze = std::min(1.0, 60 / letters.bounds().width);
    {
        // The block ends the squeeze before a court head is drawn, which would otherwise be
        // narrowed too.
        const auto narrowed = canvas.stretch(squeeze, 1);
        drawText(canvas, rank, {0, 4}, inkStyle(80, ink));
    }
    const auto* court = std::ranges::find(kCourts, rank, &Court::rank);
    // Ranks without a court, the ace and the numbers, are finished here.
    if (court == std::end(kCourts)) return;
    // Counted from kRankPlace this is (33, -58) on the card, above the large suit at (32, 48).
    const auto placed = canvas.at({113, 54}, 0, 0.98);
    court->head(canvas, Mood::Happy);
    court->hat(canvas);
}

void drawJokerWord(Canvas& canvas, const Tones& ink) {
    // Five letters in steps of 48 run from y = -100 to y = 92, nearly even about the word's
    // origin.
    double y = -100;
    for (const std::string_view letter : {"J", "O", "K", "E", "R"}) {
        drawText(canvas, letter, {0, y}, inkStyle(56, ink));
        y += 48;
    }
    solid(canvas, star({111, -64}, 36), ink, {.bevel = 4, .shadow = 2});
}

void drawJester(Canvas& canvas) {
    const auto placed = canvas.at({1, 20}, 0, 0.98);
    // The ruff is a star flattened to half its height. It comes first so that the head rests on
    // it.
    solid(canvas, star({}, 54, 10, 0.72).scaled(1, 0.5).moved({0, 38}), palette::kViolet, {.shadow = 2});
    drawTurtleHead(canvas, Mood::Happy);
    drawJesterCap(canvas);
}

/// Dark and calm, as the count of a hand is written on it in white.
void drawBack(Canvas& canvas) {
    // It overhangs its box, to leave room round two digits.
    const Box card = Box::around({}, 284, 380);
    // The card is 30 px wider than kBack at each side and 14 px higher at top and bottom. The
    // larger area given in addDeck() has to hold this and the shadow.
    solid(canvas, roundedRect(card, 30), kPaper, {.outline = 5, .bevel = 0, .shadow = 8});
    const Path field = roundedRect(card.grown(-12), 20);
    canvas.fill(field, vertical(kBack.y, kBack.bottom(), {0x2C80E0, 0x143C98}));
    const auto clipped = canvas.clip(field);
    onBothSides(canvas, [&] {
        // The stripes run at 45 degrees, and the mirrored pass crosses them into a lattice. The
        // field's corners lie at (130, 178), so offsets up to 130 + 178 = 308 are needed; 6 * 56 =
        // 336 covers them.
        for (int stripe = -6; stripe <= 6; ++stripe) {
            canvas.stroke(line({-150, stripe * 56.0 - 150}, {150, stripe * 56.0 + 150}), {kWhite, 0.13}, 6);
        }
    });
    for (const double y : {-132.0, 132.0}) canvas.fill(star({0, y}, 26), palette::kGold.light);
}

}  // namespace

Path suitPath(Suit suit) {
    const Path stem("M0 10 Q4 46 22 57 H-22 Q-4 46 0 10 Z");
    switch (suit) {
        case Suit::Diamonds: return Path("M0 -60 Q20 -26 47 0 Q20 26 0 60 Q-20 26 -47 0 Q-20 -26 0 -60 Z");
        case Suit::Clubs:
            // The small circle in the middle fills the gap that the three leaves leave between
            // them.
            return circle({0, -31}, 26) + circle({-28, 11}, 26) + circle({28, 11}, 26) + circle({}, 14) +
                   stem;
        case Suit::Hearts:
            return Path(
                "M0 -28 C10 -62 54 -58 54 -20 C54 10 18 30 0 56 C-18 30 -54 10 -54 -20 C-54 -58 -10 -62 0 "
                "-28 Z");
        case Suit::Spades:
            return Path(
                       "M0 -59 C16 -34 52 -18 52 12 C52 42 12 46 0 20 C-12 46 -52 42 -52 12 C-52 -18 -16 -34 "
                       "0 -59 Z") +
                   stem;
    }
    // Reached by a value outside the four suits, which gets an empty path.
    return {};
}

void addDeck(Sheet& sheet) {
    sheet.draw("b/bg.png", kFace, kFace.grown(16), drawBlank);
    sheet.draw("b/poker_back.png", kBack, kBack.grown(56), drawBack);
    for (int suit = 0; suit < 4; ++suit) {
        // The number is both the file's suffix and the value of the suit, so the order of the enum
        // decides which picture gets which name.
        sheet.draw(numbered("b/bigtag_", suit), 136, 136,
                   [&](Canvas& canvas) { drawSuit(canvas, Suit{suit}); });
    }
    sheet.draw("b/bigtag_6.png", 160, 180, drawJester);

    // Marks share a box of 72 px but may paint far outside it. To the right the area goes on to x
    // = 180, as a court head centred at 113 needs it; downwards it holds the joker's tall word.
    const auto addMark = [&](const std::string& name, const Drawing& drawing) {
        sheet.draw(name, Box::around({}, 72, 72), {-40, -130, 220, 260}, drawing);
    };
    addMark("b/smalltag_4.png", [](Canvas& canvas) { drawJokerWord(canvas, kBlackInk); });
    addMark("b/smalltag_5.png", [](Canvas& canvas) { drawJokerWord(canvas, kRedInk); });
    // The number counts from the ace: 0 is A, 9 is 10 and 12 is K.
    for (int number = 0; number < std::ssize(kRanks); ++number) {
        addMark(numbered("b/black_", number),
                [&](Canvas& canvas) { drawRank(canvas, kRanks[number], kBlackInk); });
        addMark(numbered("b/red_", number),
                [&](Canvas& canvas) { drawRank(canvas, kRanks[number], kRedInk); });
    }
}

void drawCard(Canvas& canvas, std::string_view rank, Suit suit) {
    drawBlank(canvas);
    // The same suit is drawn twice, small under the rank and at full size as the emblem. `placed`
    // ends with each pass, so the places don't add up.
    for (const auto& [place, scale] : {std::pair(kSmallSuitPlace, 0.5), std::pair(kEmblemPlace, 1.0)}) {
        const auto placed = canvas.at(place, 0, scale);
        drawSuit(canvas, suit);
    }
    const auto placed = canvas.at(kRankPlace);
    drawRank(canvas, rank, inkOf(suit));
}

void drawJokerCard(Canvas& canvas) {
    drawBlank(canvas);
    {
        // Without the block the jester's place would be counted from the word's: (-80 + 32, -16 +
        // 48) instead of (32, 48).
        const auto placed = canvas.at(kJokerWordPlace);
        drawJokerWord(canvas, kRedInk);
    }
    const auto placed = canvas.at(kEmblemPlace);
    drawJester(canvas);
}

}  // namespace assets::dizhu
