// The card game's texts, from "strings.xml". A text that the file lacks keeps its built-in wording.
#pragma once

#include <string>
#include <vector>

namespace dizhu {

struct Strings {
    std::vector<std::string> names;
    std::string nothingToPlay = "You can't beat that";
    std::string nameHeading = "Name";
    std::string scoreHeading = "Score";

    [[nodiscard]] static Strings read();
};

}  // namespace dizhu
