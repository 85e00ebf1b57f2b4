/*
 * Hands each attempt to a forked worker, where its mode pointer still holds, and keeps the result
 * written into it.
 */
#include "pacing/Attempts.h"

#include "pacing/Workers.h"

namespace pacing {

void playAll(std::vector<Attempt>& attempts, drive::bot::Skill skill, int workers) {
    shareOut(attempts, workers, [skill](Attempt& attempt) {
        attempt.result = playLevel(*attempt.mode, attempt.level, skill, attempt.seed);
    });
}

}  // namespace pacing
