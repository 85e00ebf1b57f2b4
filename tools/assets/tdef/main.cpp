// Makes the tower defense's maps, tables and pictures.

#include "assets/tdef/Jobs.h"
#include "assets/tdef/MapPlan.h"

namespace assets::tdef {
namespace {

// Counts both the maps and the level tables, numbered 0 to 5, so the two stay in step.
constexpr int kLevels = 6;

void copyTable(const std::string& name) {
    saveText("Info/" + name + ".json", readContent("tdef/Info/" + name + ".json"));
}

void copyTables() {
    // A name stands for a pair of files, such as monster.json and monster_file.json.
    for (const std::string name : {"monster", "tower", "ammo"}) {
        copyTable(name);
        copyTable(name + "_file");
    }
    for (int level = 0; level < kLevels; ++level) copyTable("level" + std::to_string(level));
}

// Only builds the list; no picture is made and no plan is read until a job is run.
std::vector<Job> listJobs() {
    std::vector<Job> jobs;
    jobs.reserve(kLevels);
    for (int level = 0; level < kLevels; ++level) {
        // The level is captured by value because the job runs after the loop variable is gone.
        jobs.push_back({"map" + std::to_string(level), [level] { makeMap(MapPlan::read(level)); }});
    }
    jobs.insert(jobs.end(), {{"towers", makeTowers},
                             {"monsters", makeMonsters},
                             {"ammo", makeAmmo},
                             {"effects", makeEffects},
                             {"fixtures", makeFixtures},
                             {"controls", makeControls},
                             {"tips", makeTips},
                             {"tables", copyTables}});
    return jobs;
}

}  // namespace
}  // namespace assets::tdef

int main(int argc, char** argv) {
    return assets::runGroup(argc, argv, assets::tdef::listJobs);
}
