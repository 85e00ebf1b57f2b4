// A grid of bird tallies, each a count and the bird's picture, in the order of the birds' names.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/scene/Layer.h"
#include "services/util/EasyData.h"

namespace vortle {

class BirdDisplayLayer : public engine::Layer {
public:
    using Tallies = std::map<std::string, int>;

    struct Grid {
        int rows;
        int columns;
        engine::Vec2 origin;  ///< Where the first count stands.
        int columnStep;
    };

    explicit BirdDisplayLayer(Tallies tallies) : tallies_(std::move(tallies)) {}
    /// Empty until `buildUI` has run.
    static BirdDisplayLayer* make(Tallies tallies) {
        return engine::make<BirdDisplayLayer>(std::move(tallies));
    }
    /// A tally for each of the nine kinds.
    static Tallies countAllKinds(const std::function<int(const char* name)>& countOf);
    /// The grid at the top of a select screen. Its board goes onto the screen itself, as it does not slide.
    static BirdDisplayLayer* makeHeading(Node* screen, Tallies tallies);

    /// Tallies beyond the grid are left out.
    void buildUI(const Grid& grid);

private:
    std::optional<EasyData> getMapItem(int index) const;

    Tallies tallies_;
};

}  // namespace vortle
