// The particle effects. Added light would vanish on bright sand, so they carry their colours in their
// pictures and are blended normally.
#include "assets/kit/Kit.h"
#include "assets/pieces/Pieces.h"
#include "assets/props/Orb.h"
#include "assets/props/Star.h"

namespace assets::pieces {
namespace {

// Writes the particle textures and the definitions that use them. For each effect, saveTexture
// renders a drawing and returns its path, trail, fastTrail or burst builds a Particles value round
// that path, and saveEffect writes it out. The orb colours each get their own set, and then come
// the neutral and gold ones. Effects that look alike share one texture and differ only in their
// motion.
constexpr int kTextureSize = 48;
constexpr Tones kNeutral{kWhite, 0x80E4FF, 0x2C84D0};

// Gives back the path it wrote, so that the definition names exactly the saved picture: spark_a
// becomes effects/spark_a.png.
std::string saveTexture(const std::string& name, const Drawing& drawing) {
    std::string file = "effects/" + name + ".png";
    savePicture(file, renderCentered(kTextureSize, kTextureSize, drawing));
    return file;
}

void saveEffect(const std::string& name, const Particles& particles) {
    saveParticles("effects/" + name + ".plist", particles);
}

Drawing twinkle(const Tones& tones) {
    // The tones are captured by copy, so the drawing stays valid after the argument is gone.
    return [tones](Canvas& canvas) {
        glow(canvas, {}, 24, {tones.base, 0.9});
        outlined(canvas, roundedPolygon(starPoints(19, 4, 0.26), {0.04, 0.45}),
                 radial({}, 16, {kWhite, kWhite, tones.light}), tones.base, 1.2);
    };
}

Drawing gem(const Tones& tones) {
    return [tones](Canvas& canvas) {
        glow(canvas, {}, 24, {tones.light, 0.8});
        solid(canvas, roundedPolygon({{0, -19}, {13, -3}, {0, 19}, {-13, -3}}, 0.12), tones,
              {.outline = 1.8, .bevel = 2});
        // This facet and the next meet at the centre, the upper left one lightened and the lower
        // right one darkened, as if lit from the upper left.
        canvas.fill(polygon({{0, -17}, {0, 0}, {-11.5, -3}}), {kWhite, 0.8});
        canvas.fill(polygon({{0, 17}, {0, 0}, {11.5, -3}}), {tones.dark, 0.3});
    };
}

Particles trail(const std::string& texture) {
    // The cap fits the rate: 180 a second, each living at most 0.28 + 0.1 seconds, makes about 68
    // alive at once, just under 70. Change the rate or the lifespan and the cap must follow.
    return {.texture = texture,
            .maxParticles = 70,
            .duration = 1.2,  // Longer than any flight, and a trail that nobody stops still ends.
            .emissionRate = 180,
            .lifespan = {0.28, 0.1},
            .positionVariance = {10, 10},
            .speed = {35, 30},
            .startSize = {27, 10},
            .endSize = {5, 3},
            .startSpin = {0, 45},
            .endSpin = {0, 160},
            .endColor = {kWhite, 0.25}};
}

/// A fast shot leaves its particles further apart, so it needs more and larger ones.
Particles fastTrail(const std::string& texture) {
    Particles particles = trail(texture);
    // The lifespan is still the trail's, so 420 a second for at most 0.38 seconds gives 159.6,
    // just within this cap.
    particles.maxParticles = 160;
    particles.emissionRate = 420;
    particles.positionVariance = {19, 19};
    particles.startSize = {34, 12};
    return particles;
}

/// All at once, flung outward and slowing down.
Particles burst(const std::string& texture, int count, double speed, double size, double seconds) {
    // The cap, not the duration, sets how many fly: a count of 22 is emitted at 1320 a second and
    // is out in a sixtieth of a second. The inward pull takes off 70% of the speed over the mean
    // life, so 420 loses 490 a second for 0.6 seconds and ends near 126, gravity aside.
    return {.texture = texture,
            .maxParticles = count,
            .duration = 0.04,
            .emissionRate = count * 60.0,
            .lifespan = {seconds, seconds / 4},
            .positionVariance = {6, 6},
            .speed = {speed, speed * 0.35},
            .gravity = {0, -160},
            .radialAcceleration = {-0.7 * speed / seconds},
            .startSize = {size, size / 3},
            .endSize = {size / 5},
            .startSpin = {0, 180},
            .endSpin = {0, 420},
            .endColor = {kWhite, 0.5}};
}

Particles clearBurst(const std::string& texture) {
    return burst(texture, 22, 420, 30, 0.6);
}

}  // namespace

void makeEffects() {
    for (int color = 0; color < kOrbColors; ++color) {
        const std::string letter = colorLetter(color);
        const std::string spark = saveTexture("spark_" + letter, twinkle(orbTones(color)));
        const std::string track = "track_" + letter;
        saveEffect(track, trail(spark));
        // The fast trail's name repeats the letter, so track_a is the ordinary one and track_aa
        // the fast one.
        saveEffect(track + letter, fastTrail(spark));
        saveEffect("exploding_ring_" + letter,
                   clearBurst(saveTexture("gem_" + letter, gem(orbTones(color)))));
    }

    const std::string spark = saveTexture("spark", twinkle(kNeutral));
    saveEffect("track_two", trail(spark));
    saveEffect("laser_track", fastTrail(spark));
    saveEffect("spark", clearBurst(spark));
    saveEffect("exploding_ring_two", clearBurst(saveTexture("gem", gem(kNeutral))));

    const std::string goldStar = saveTexture("star", [](Canvas& canvas) {
        glow(canvas, {}, 24, 0xFFF4A0);
        drawGoldStar(canvas, {}, 17);
    });
    saveEffect("run_exit", burst(goldStar, 12, 190, 26, 0.55));
    saveEffect("star_exploding", burst(goldStar, 30, 340, 36, 0.85));
    // Half the texture's size as the radius makes the glow just reach the picture's edges.
    saveTexture("fire", [](Canvas& canvas) { glow(canvas, {}, kTextureSize / 2.0, kWhite); });
}

}  // namespace assets::pieces
