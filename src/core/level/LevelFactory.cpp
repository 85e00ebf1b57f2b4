/*
 * Turns a packaged level file into a Level and tells whether such a file exists; both use the same
 * mapping from mode and id to a file name. createLevel parses the text and passes its root to one
 * reader per section, each of which fills its own fields of the same Level, so their order is
 * free. Keys that are absent read as zero or empty, so a partial file still loads.
 */
#include "core/level/LevelFactory.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "core/json/JsonDocument.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace vortle {

namespace {

std::string fileName(GameModes mode, int id) {
    switch (mode) {
        case GAME_MODE_PUZZLE: return engine::format("level/puzzle/%d.txt", id);
        case GAME_MODE_ARCADE: return engine::format("level/arcade/%d.txt", id);
        case GAME_MODE_FANTASY: return engine::format("level/fantasy/%d.txt", id);
        case GAME_MODE_CHALLENGE: return engine::format("level/challenge/%d.txt", id);
    }
    // Reached by a mode without a case above, which has no level folder.
    return {};
}

engine::Vec2 readPoint(JsonView point) {
    // Coordinates are whole pixels: 12.7 in the file becomes 12.
    return {point["x"].asInt(), point["y"].asInt()};
}

TypeNums readGoal(JsonView goal) {
    return {goal["type"].asInt(), goal["nums"].asInt()};
}

int addClamped(int sum, int term) {
    // Adds in 64 bits, where two ints cannot overflow, and then limits the sum to int's range.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{sum} + term, INT_MIN, INT_MAX));
}

/// Lays the entries' percentages end to end, from 1 on.
template <class Range, class Kind>
std::vector<Range> readRanges(JsonView entries, const std::string& kindKey) {
    std::vector<Range> ranges;
    int sum = 0;
    for (const JsonView entry : entries.elements()) {
        const int percent = entry["percent"].asInt();
        // An entry of 0 percent would get a range that ends before it starts, such as 51 to 50.
        if (percent == 0) continue;
        // Each range begins one past the end of the last: percentages of 50, 0 and 30 give 1 to
        // 50, nothing, and 51 to 80.
        const int start = addClamped(sum, 1);
        sum = addClamped(sum, percent);
        ranges.push_back(Range::make(static_cast<Kind>(entry[kindKey].asInt()), start, sum));
    }
    return ranges;
}

void readBoard(JsonView root, Level& level) {
    for (const JsonView picture : root["textures"].elements()) level.addTextures(picture["name"].asString());
    for (const JsonView picture : root["shootertextures"].elements()) {
        level.addShooterTextures(picture["name"].asString());
    }
    for (const JsonView tunnel : root["npc"].elements()) {
        // Designated initializers have to keep the order in which MapNPC declares its fields.
        level.addMapNPC({.name = tunnel["name"].asString(),
                         .position = readPoint(tunnel),
                         .z = tunnel["z"].asInt(),
                         .npcUp = tunnel["npc_up"].asInt(),
                         .npcDown = tunnel["npc_down"].asInt()});
    }
    for (const JsonView widget : root["widget"].elements()) {
        level.addMapWidget({.name = widget["name"].asString(),
                            .position = readPoint(widget),
                            .angle = widget["angle"].asFloat(),
                            .flipX = widget["flipX"].asInt()});
    }
    // The order in the file counts, as the shooter starts on the first base.
    for (const JsonView base : root["shooter"].elements()) level.addShooter(readPoint(base));
    for (const JsonView star : root["star"].elements()) level.addStarsPoint(readPoint(star));
}

void readChains(JsonView root, Level& level) {
    // Balls and skills are laid out separately, each list starting again from 1.
    for (const auto& range : readRanges<BubbleProbability, BubbleTypes>(root["props"], "type")) {
        level.addBubbleProbability(range);
    }
    for (const auto& range : readRanges<SkillProbability, BubbleSkills>(root["skills"], "skill_type")) {
        level.addSkillProbability(range);
    }
    level.setSpeed(root["speed"].asInt());
    level.setReverse(root["reverse"].asInt());
    level.setPathId(root["path_id"].asInt());
}

void readBirds(JsonView birds, Level& level) {
    // Leaves the level's optional unset, so its getter returns null. An empty object is not null
    // and gives a set of groups with interval 0 and no birds.
    if (birds.isNull()) return;
    BirdGroupJsonValueObject groups;
    groups.setBirdGroupInterval(birds["bird_group_interval"].asInt());
    for (const JsonView entry : birds["bird_group"].elements()) {
        BirdGroup group = BirdGroup::make(entry["bird_name"].asString());
        // An absent key writes 0 here and in the next line, replacing BirdGroup's defaults of 5
        // seconds and 6 birds.
        group.setBirdRate(entry["bird_rate"].asInt());
        group.setBirdNums(entry["bird_nums"].asInt());
        // No flight path is read for the group, so getBirdPath stays empty until a path is set.
        groups.addBirdGroup(std::move(group));
    }
    level.setBirdGroupJsonValueObject(std::move(groups));
}

void readGoals(JsonView root, Level& level) {
    level.setLevelScore(root["level_score"].asInt());
    level.setNormalTime(root["normal_time"].asInt());
    // For this and the next two, an absent key reads 0, which stands for no limit or goal, so a
    // level without them can leave them out.
    level.setMaxTime(root["max_time"].asInt());
    level.setMaxShoots(root["max_shoots"].asInt());
    level.setCombGoal(root["comb_goal"].asInt());
    for (const JsonView goal : root["chain_goals"].elements()) level.addChainGoals(readGoal(goal));
    for (const JsonView goal : root["bubble_goals"].elements()) level.addBubbleGoals(readGoal(goal));
}

}  // namespace

Level LevelFactory::createLevel(GameModes mode, int id) {
    Level level;
    // Reads the file directly and not through JsonDocument::load, so a missing level is not
    // reported; it becomes the empty text, which is not valid.
    const JsonDocument file(engine::files::read(fileName(mode, id)).value_or(""));
    if (!file.isValid()) return level;

    engine::log("read task file begin...");
    const JsonView root = file.root();
    // The level's id comes from the file's contents, not from the argument that chose the file.
    level.setId(root["id"].asInt());
    readBoard(root, level);
    readChains(root, level);
    readBirds(root["birdgroups"], level);
    readGoals(root, level);
    engine::log("read task file end");
    return level;
}

bool LevelFactory::exists(GameModes mode, int id) {
    return engine::files::exists(fileName(mode, id));
}

}  // namespace vortle
