// The bot's eyes. It judges the pace of the chains by watching them, and reports nothing that the
// screen does not show.
#pragma once

#include <vector>

#include "core/balls/Ball.h"
#include "drive/bot/View.h"

namespace vortle {
class Track;
class TrackLayer;
}  // namespace vortle

namespace drive::bot {

class Watcher {
public:
    explicit Watcher(vortle::TrackLayer& game);

    /// To be called whenever frames have passed.
    void watch(int frames);
    /// No shot is under way and no chain is closing up, so what is seen is what a shot will meet.
    bool isCalm() const;
    View look() const;

private:
    /// The pace of the ball at one end of a chain.
    class Gauge {
    public:
        void follow(vortle::Ball* ball, int frames, bool isSteady);
        float pointsPerSecond() const;

    private:
        engine::Ref<vortle::Ball> ball_;
        int lastIndex_ = 0;
        float pointsPerFrame_ = 0;
    };

    struct Gauges {
        Gauge rear;
        Gauge head;
    };

    bool isSteady(vortle::Track& track) const;
    SeenChain see(const vortle::Track& track, const Gauges& gauges) const;
    std::vector<Prize> prizes() const;

    vortle::TrackLayer& game_;
    std::vector<Gauges> gauges_;
};

}  // namespace drive::bot
