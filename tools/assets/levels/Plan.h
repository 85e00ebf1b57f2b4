// One mode's plan from content/levels, whose README describes the format.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace assets {

struct Plan {
    struct Skill {
        int type = 0;
        int from = 0;
        int percent = 0;
    };

    struct Flocks {
        int from = 0;
        int every = 1;
        int birdsInEach = 0;
        std::vector<std::string> kinds;
    };

    struct GoalMix {
        int from = 0;
        std::vector<std::string> goals;
    };

    int levels = 0;
    int season = 100;
    int breather = 0;
    bool plain = false;
    std::vector<float> rhythm{1};
    std::map<std::string, std::map<int, float>> columns;  ///< The rows' values by level, for each name.
    std::vector<Skill> skills;
    std::vector<Flocks> flocks;
    std::vector<GoalMix> goalMixes;

    /// Throws when the file is malformed.
    [[nodiscard]] static Plan read(const std::string& file);

    /// A column's value at a level. Throws when the plan has no such column.
    float at(const std::string& column, int level) const;
    int roundedAt(const std::string& column, int level) const;
    float rhythmAt(int level) const { return rhythm[(level - 1) % rhythm.size()]; }
};

}  // namespace assets
