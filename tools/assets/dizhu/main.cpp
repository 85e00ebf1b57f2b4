// Makes the pictures and the texts of the card game.
#include "assets/dizhu/Deck.h"
#include "assets/dizhu/Screens.h"
#include "assets/kit/Kit.h"

namespace assets::dizhu {
namespace {

// Deck and result frames share one sheet, so both must be added before the single save.
void makeSheet() {
    Sheet sheet;
    addDeck(sheet);
    addResultFrames(sheet);
    sheet.save("dizhu/cards", ".webp", 90);
}

void makeStrings() {
    // Six letters are all that fit beside the landlord's crown on the result board.
    PropertyList names = PropertyList::array();
    // Pebble and Ginger already use all six letters.
    for (const char* name :
         {"Sunny", "Coco", "Pebble", "Mango", "Kiwi", "Sandy",  "Finn", "Pearl", "Ziggy", "Olive",
          "Fig",   "Lulu", "Taro",   "Poppy", "Milo", "Ginger", "Skip", "Juno",  "Otto",  "Bean"}) {
        names.add(name);
    }
    // The names go in as an array under one key, the other entries as single texts.
    PropertyList::dict()
        .set("name_list", names)
        .set("tipinfo", "None of your cards can beat that")
        .set("name", "Name")
        .set("score", "Score")
        .save("strings.xml");
}

}  // namespace
}  // namespace assets::dizhu

int main(int argc, char** argv) {
    using namespace assets::dizhu;
    // Ties each name to a function that takes nothing and saves its own files. The functions hand
    // no results to one another, so their order here carries no dependency. A new function has to
    // be entered here to be run by this program, and what runGroup returns becomes the exit code.
    return assets::runGroup(argc, argv,
                            {{"title", makeTitleBackdrop},
                             {"table", makeTable},
                             {"result-backdrops", makeResultBackdrops},
                             {"result-figures", makeResultFigures},
                             {"result-board", makeResultBoard},
                             {"logo", makeLogo},
                             {"cards", makeSheet},
                             {"portraits", makePortraits},
                             {"furniture", makeTableFurniture},
                             {"buttons", makeButtons},
                             {"strings", makeStrings}});
}
