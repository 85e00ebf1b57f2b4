/*
 * Reads a plan file statement by statement into a Plan, then answers questions about its columns.
 * Level rows may be sparse, since at() fills the gaps between them. Most statements can come in
 * any order, but a columns line has to precede the level rows whose values it names.
 */
#include "assets/levels/Plan.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "assets/tracks/Statement.h"

namespace assets {
namespace {

/// In the order of the game's skill numbers, from 1.
constexpr std::array kSkillNames{"back", "bomb", "stop", "slow", "laser"};

// The fraction is cut off before the test, so 0.9 is refused and 2.7 becomes 2. The season and the
// flocks' interval pass through here, which keeps zero out of later divisions.
int positive(const Statement& statement, size_t index) {
    const int value = static_cast<int>(statement.number(index));
    if (value < 1) {
        statement.fail("'" + statement.word(index) + "' must be 1 or more");
    }
    return value;
}

std::vector<std::string> wordsFrom(const Statement& statement, size_t index) {
    std::vector<std::string> words{statement.word(index)};
    words.insert(words.end(), statement.words.begin() + index + 1, statement.words.end());
    return words;
}

Plan::Skill skillOf(const Statement& statement) {
    const auto name = std::ranges::find(kSkillNames, statement.word(0));
    if (name == kSkillNames.end()) {
        statement.fail("there is no skill '" + statement.word(0) + "'");
    }
    // The position in kSkillNames gives the type: bomb at index 1 becomes 2.
    return {static_cast<int>(name - kSkillNames.begin()) + 1, positive(statement, 1), positive(statement, 2)};
}

// The first number is read unconditionally, so the result is never empty; rhythmAt divides by its
// size.
std::vector<float> numbersOf(const Statement& statement) {
    std::vector<float> numbers{statement.number(0)};
    while (numbers.size() < statement.words.size()) {
        numbers.push_back(statement.number(numbers.size()));
    }
    return numbers;
}

}  // namespace

Plan Plan::read(const std::string& file) {
    Plan plan;
    std::vector<std::string> columnNames;
    for (const Statement& statement : readStatements(file)) {
        const std::string& keyword = statement.keyword;
        if (keyword == "levels") {
            plan.levels = positive(statement, 0);
        } else if (keyword == "season") {
            plan.season = positive(statement, 0);
        } else if (keyword == "breather") {
            plan.breather = positive(statement, 0);
        } else if (keyword == "plain") {
            plan.plain = true;
        } else if (keyword == "rhythm") {
            plan.rhythm = numbersOf(statement);
        } else if (keyword == "columns") {
            columnNames = statement.words;
        } else if (keyword == "level") {
            for (size_t column = 0; column < columnNames.size(); ++column) {
                // Word 0 is the level, so the first column's value is word 1. A repeated level
                // overwrites the earlier value.
                plan.columns[columnNames[column]][positive(statement, 0)] = statement.number(column + 1);
            }
        } else if (keyword == "skill") {
            plan.skills.push_back(skillOf(statement));
        } else if (keyword == "birds") {
            plan.flocks.push_back({positive(statement, 0), positive(statement, 1), positive(statement, 2),
                                   wordsFrom(statement, 3)});
        } else if (keyword == "goals") {
            plan.goalMixes.push_back({positive(statement, 0), wordsFrom(statement, 1)});
        } else {
            statement.fail("unexpected '" + keyword + "'");
        }
    }
    return plan;
}

// Linear between rows and flat beyond them: with 4 at level 10 and 6 at level 20, level 15 gives
// 5, level 3 gives 4 and level 40 gives 6.
float Plan::at(const std::string& column, int level) const {
    const auto found = columns.find(column);
    if (found == columns.end()) {
        throw std::runtime_error("a plan lacks the column '" + column + "'");
    }
    const std::map<int, float>& rows = found->second;
    const auto next = rows.lower_bound(level);
    // read() creates a column together with its first value, so there is a row to return here.
    if (next == rows.begin()) {
        return next->second;
    }
    const auto previous = std::prev(next);
    if (next == rows.end()) {
        return previous->second;
    }
    const float progress = static_cast<float>(level - previous->first) / (next->first - previous->first);
    return std::lerp(previous->second, next->second, progress);
}

int Plan::roundedAt(const std::string& column, int level) const {
    return static_cast<int>(std::lround(at(column, level)));
}

}  // namespace assets
