// Where a shot from one place would end, for every direction: it follows each line of fire frame by
// frame, against the balls and prizes where they will be by then.
#pragma once

#include <array>

#include "drive/bot/Judge.h"
#include "drive/bot/View.h"

namespace drive::bot {

class Fan {
public:
    struct Aim {
        float radians = 0;
        float value = 0;
    };

    Fan(const View& view, engine::Vec2 origin);

    /// The direction that is worth most on average, for a hand that errs by up to so many degrees.
    Aim bestAim(Judge& judge, float errorDegrees) const;

private:
    static constexpr int kRays = 720;
    static constexpr int kNever = 1000;
    using Values = std::array<float, kRays>;

    struct Hit {
        int frame = kNever;
        const Prize* prize = nullptr;
        int chain = -1;
        /// First the element that is touched, then the one before which the ball goes in.
        int element = 0;
    };

    static engine::Vec2 direction(int ray);
    template <class Visit>
    void forRaysThrough(engine::Vec2 centre, float radius, Visit visit) const;
    void addObstacle(engine::Vec2 centre, float radius, Hit hit);
    float secondsTo(engine::Vec2 point) const;
    int indexOnArrival(const SeenChain& chain, const SeenBall& ball) const;
    void chooseSide(int ray);
    Values valuesOfShot(Judge& judge) const;
    Values valuesOfBeam(const Judge& judge) const;

    const View& view_;
    engine::Vec2 origin_;
    float pixelsPerFrame_;
    std::array<Hit, kRays> hits_;
};

}  // namespace drive::bot
