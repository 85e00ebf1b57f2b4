/*
 * Makes each damaged text from a fresh copy of the sound one, puts it through change() one to four
 * times and hands it to the reader. One generator with the default seed serves the whole call, so
 * a draw added or removed anywhere alters the copies that come after it.
 */
#include "support/Mutations.h"

#include <algorithm>
#include <array>
#include <random>

namespace support {
namespace {

constexpr int kMostChanges = 4;
constexpr std::size_t kLongestStretch = 40;
constexpr const char* kDigits = "0123456789";
constexpr std::array kExtremeNumbers{"0",
                                     "-1",
                                     "99999",
                                     "2147483647",
                                     "-2147483648",
                                     "4294967296",
                                     "99999999999999999999",
                                     "1e38",
                                     "1e308",
                                     "1e-40",
                                     "nan",
                                     "null",
                                     ""};

// Replaces the first run of digits at or after the given place, and does nothing if there is none.
// Signs and points are left alone: "x=12.5" with "nan" becomes "x=nan.5". A run that reaches the
// end of the text gives npos, which min() cuts to the size.
void replaceNumber(std::string& text, std::size_t from, const char* number) {
    const std::size_t start = text.find_first_of(kDigits, from);
    if (start == std::string::npos) return;
    text.replace(start, std::min(text.find_first_not_of(kDigits, start), text.size()) - start, number);
}

void change(std::string& text, std::mt19937& dice) {
    // An earlier change may have cut everything away, and the remainder by a size of zero is
    // undefined.
    if (text.empty()) return;
    const std::size_t place = dice() % text.size();
    const std::size_t length = 1 + dice() % kLongestStretch;
    switch (dice() % 10) {
        case 0: text.resize(place); break;
        case 1: text.erase(place, length); break;
        case 2: text.insert(place, text.substr(place, length)); break;
        case 3: text[place] = static_cast<char>(dice()); break;
        case 4: text[place] = text[dice() % text.size()]; break;
        // Half of the changes keep the syntax sound, so that they reach the code behind the parser.
        default: replaceNumber(text, place, kExtremeNumbers[dice() % kExtremeNumbers.size()]); break;
    }
}

}  // namespace

void forEachMutation(const std::string& sound, const std::function<void(const std::string&)>& read,
                     int count) {
    std::mt19937 dice;
    for (int i = 0; i < count; ++i) {
        std::string text = sound;
        // Copies 0, 1, 2 and 3 get 1, 2, 3 and 4 changes, and copy 4 gets one again.
        for (int changes = 0; changes <= i % kMostChanges; ++changes) change(text, dice);
        read(text);
    }
}

}  // namespace support
