/*
 * Turns a plan into one JSON value per level. makeLevels walks the ids from 1 upwards, asks one
 * shared itinerary for each level's course, and passes both to a LevelMaker that lives for that
 * level alone. The maker fills level_ step by step from its own random generator, so the order of
 * the steps is part of the result. Colours must be chosen before goals, because the colour goals
 * refer to them.
 */
#include "assets/levels/LevelMaker.h"

#include <algorithm>
#include <numbers>

#include "assets/levels/BoardKeys.h"

namespace assets {
namespace {

constexpr int kFewestColours = 3;
/// Those that are easiest to tell apart come first: blue, red, green, violet, yellow, pink, orange.
constexpr int kColoursByContrast[] = {1, 2, 3, 4, 7, 5, 6};
constexpr int kScoreOutOfReach = 100'000'000;
constexpr int kSecondsBetweenFlocks = 10;
constexpr int kSecondsBetweenBirds = 4;
/// A chain rolls in with one ball for about this many path points.
constexpr float kPointsPerRolledInBall = 48;

// Rounds to the nearest multiple of step: roundedTo(5, 62.4) rounds 12.48 to 12 and gives 60.
int roundedTo(int step, float value) {
    return step * static_cast<int>(std::lround(value / step));
}

/// Makes one level.
class LevelMaker {
public:
    // The seed comes from the level count and the id alone, so adding levels to a plan changes the
    // seed of the existing ones too.
    LevelMaker(const Plan& plan, int id, Itinerary::Visit visit)
        : plan_(plan), id_(id), visit_(visit), random_(plan.levels * 1000 + id) {}

    Json::Value make() {
        level_["id"] = id_;
        // Seasons count from 1: with a season of 100, level 100 is still in the first and level
        // 101 opens the second.
        addBoardKeys(level_, visit_, (id_ - 1) / plan_.season + 1, plan_.plain, random_);
        addColours();
        addSkills();
        addBirds();
        level_["speed"] = roundedTo(1, plan_.at("speed", id_) * plan_.rhythmAt(id_) * visit_.speedFactor());
        if (plan_.goalMixes.empty()) {
            level_["level_score"] = roundedTo(100, plan_.at("target", id_));
            level_["normal_time"] = roundedTo(5, plan_.at("par", id_));
        } else {
            level_["level_score"] = kScoreOutOfReach;
            addGoals();
            addLimit();
        }
        return level_;
    }

private:
    int colourCount() const {
        // Multiples of the golden ratio spread the levels that round up evenly among the others.
        const double roundUp = std::fmod(id_ * std::numbers::phi, 1.0);
        // A column value of 4.3 gives 4 on level 1, where 0.618 is added, and 5 on level 3, where
        // 0.854 is added.
        const int count = static_cast<int>(plan_.at("colours", id_) + roundUp);
        // With a breather of 5, levels 1, 6 and 11 lose a colour. Zero is tested first because it
        // cannot be a divisor.
        const bool isBreather = plan_.breather > 0 && id_ % plan_.breather == 1;
        return std::max(kFewestColours, isBreather ? count - 1 : count);
    }

    /// Any of the first few by contrast, so that neighbouring levels differ in their colours too.
    void addColours() {
        const int count = colourCount();
        const std::span all(kColoursByContrast);
        // One spare colour joins the pool if there is one, and the shuffle decides which drops
        // out: four colours are picked from 1, 2, 3, 4 and 7.
        colours_.assign(all.begin(), all.begin() + std::min<size_t>(count + 1, all.size()));
        random_.shuffle(colours_);
        colours_.resize(count);
        for (int index = 0; index < count; ++index) {
            Json::Value& range = level_["props"][index];
            range["type"] = colours_[index];
            // Adding the index before dividing spreads the remainder, so the shares sum to 100:
            // three colours get 33, 33 and 34.
            range["percent"] = (100 + index) / count;
        }
    }

    /// The level that brings a skill in has no other, and plenty of that one.
    void addSkills() {
        constexpr int kDebutFactor = 3;
        const bool isDebut = std::ranges::count(plan_.skills, id_, &Plan::Skill::from) > 0;
        for (const Plan::Skill& skill : plan_.skills) {
            if (isDebut ? skill.from == id_ : skill.from < id_) {
                Json::Value& range = level_["skills"].append({});
                range["skill_type"] = skill.type;
                range["percent"] = skill.percent * (isDebut ? kDebutFactor : 1);
            }
        }
    }

    void addBirds() {
        // The search from the back finds the newest row in force, provided that rows stand in
        // rising order of level. A row from 20 with every 3 brings birds on levels 20, 23 and 26.
        const auto flocks = std::find_if(plan_.flocks.rbegin(), plan_.flocks.rend(),
                                         [this](const Plan::Flocks& row) { return row.from <= id_; });
        if (flocks == plan_.flocks.rend() || (id_ - flocks->from) % flocks->every != 0) {
            return;
        }
        Json::Value& groups = level_["birdgroups"];
        groups["bird_group_interval"] = kSecondsBetweenFlocks;
        for (const std::string& kind : flocks->kinds) {
            Json::Value& group = groups["bird_group"].append({});
            group["bird_name"] = "bird_" + kind;
            group["bird_rate"] = kSecondsBetweenBirds;
            group["bird_nums"] = flocks->birdsInEach;
        }
    }

    // A mix is certain on the level that opens it and one of the open ones by lot afterwards. The
    // count serves as an index, so mixes must be in rising order, and one must be open by level 1
    // or at() throws.
    const Plan::GoalMix& chooseGoalMix() {
        const size_t open =
            std::ranges::count_if(plan_.goalMixes, [this](const auto& mix) { return mix.from <= id_; });
        const Plan::GoalMix& newest = plan_.goalMixes.at(open - 1);
        return newest.from == id_ ? newest : plan_.goalMixes[random_.below(static_cast<int>(open))];
    }

    void addGoals() {
        const auto addGoal = [this](const char* key, int type, int count) {
            Json::Value& goal = level_[key].append({});
            goal["type"] = type;
            goal["nums"] = count;
        };
        size_t colourGoals = 0;
        for (const std::string& goal : chooseGoalMix().goals) {
            if (goal == "colour") {
                // Each colour goal takes the next shuffled colour, so no two ask for the same one;
                // at() throws if the goals outnumber the colours.
                addGoal("bubble_goals", colours_.at(colourGoals++),
                        roundedTo(1, plan_.at("balls", id_) / colours_.size()));
            } else if (goal == "combo") {
                level_["comb_goal"] = plan_.roundedAt(goal, id_);
            } else {
                // The goal's last character is the chain type, while the whole word names the
                // column with the count.
                addGoal("chain_goals", goal.back() - '0', plan_.roundedAt(goal, id_));
            }
        }
    }

    /// The limit has to last for the goals and then for the balls that are left on the track.
    void addLimit() {
        const Track& track = visit_.course.track;
        // The first path's length stands for all: two paths of 960 points count as 40 balls.
        const float rolledIn = track.paths.size() * track.paths.front().size() / kPointsPerRolledInBall;
        // With 160 balls, 40 rolled in and a rhythm of 1 this is 2, so a time value of 62 gives
        // 124, rounded to 125.
        const float hundreds = (plan_.at("balls", id_) + rolledIn) / 100 * plan_.rhythmAt(id_);
        if (id_ % 2 == 1) {
            level_["max_time"] = roundedTo(5, hundreds * plan_.at("time", id_));
        } else {
            level_["max_shoots"] = roundedTo(5, hundreds * plan_.at("shots", id_));
        }
    }

    const Plan& plan_;
    int id_;
    Itinerary::Visit visit_;
    Random random_;
    std::vector<int> colours_;
    Json::Value level_;
};

}  // namespace

std::vector<Json::Value> makeLevels(const Plan& plan, const std::vector<Course>& courses) {
    Itinerary itinerary(courses, plan.plain);
    // Serves the itinerary alone, so draws made inside a level never shift the choice of later
    // tracks.
    Random random(plan.levels + plan.goalMixes.size());
    std::vector<Json::Value> levels;
    for (int id = 1; id <= plan.levels; ++id) {
        levels.push_back(LevelMaker(plan, id, itinerary.next(plan.roundedAt("tracks", id), random)).make());
    }
    return levels;
}

}  // namespace assets
