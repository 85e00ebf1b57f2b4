// Paints every track's background in each of the four seasons.

#include <future>

#include "assets/boards/Channel.h"
#include "assets/boards/Scenery.h"
#include "assets/boards/Terrain.h"
#include "assets/kit/Group.h"
#include "assets/kit/Output.h"
#include "assets/tracks/TrackFiles.h"

namespace assets {
namespace {

constexpr int kQuality = 78;

// The island and the painters draw from one random sequence, so adding, dropping or reordering a
// call that uses it changes what is painted after it. `site.bases` must not be empty.
Picture paintBoard(const Site& site, const Materials& materials, Random& random) {
    const Island island = Island::grow(site, materials.season.lush, random);
    const auto paint = [&](Canvas& canvas) {
        paintTerrain(canvas, island, materials, random);
        paintChannel(canvas, site, materials, random);
        paintPool(canvas, site.bases.front(), materials);
        paintScenery(canvas, site, island, materials, random);
        canvas.draw(materials.vignette, kBoard);
    };
    return render(static_cast<int>(kBoard.width), static_cast<int>(kBoard.height), paint, 1);
}

std::vector<Job> listJobs() {
    // Each season's materials are built on their own thread, and the jobs hold copies of the
    // shared futures, so many jobs can read one result; `get` waits until it is ready.
    std::vector<std::shared_future<Materials>> materials;
    for (const Season& season : seasons()) {
        materials.push_back(std::async(std::launch::async, [season] { return Materials(season); }));
    }
    std::vector<Job> jobs;
    for (const Track& track : readTracks(contentFile(""))) {
        const auto paintSeasons = [track, materials] {
            const Site site(track);
            for (int theme = 1; theme <= std::ssize(materials); ++theme) {
                // The seed comes from the length of the track's first path and the theme, so a
                // rerun repeats the board: 12 entries and theme 3 give 123.
                Random random(track.paths.front().size() * 10 + theme);
                savePicture("images/" + backgroundName(track, theme) + ".webp",
                            paintBoard(site, materials[theme - 1].get(), random), kQuality);
            }
        };
        jobs.push_back({track.name, paintSeasons});
    }
    return jobs;
}

}  // namespace
}  // namespace assets

int main(int argc, char** argv) {
    return assets::runGroup(argc, argv, assets::listJobs);
}
