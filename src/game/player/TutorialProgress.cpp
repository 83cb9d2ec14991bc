/*
 * Holds the tutorial's state as plain lists: steps are searched by value, gem flags are indexed by
 * level.
 */
#include "game/player/TutorialProgress.h"

#include "game/data/ConstantesTutorial.h"

#include <algorithm>

namespace vuzido {
namespace {

constexpr int NO_STEP = -1;

} // namespace

void TutorialProgress::leaveZone(bool skipSteps) {
    using ConstantesTutorial::MAP_TUTORIALS;

    zone = false;
    if (!skipSteps)
        return;
    for (int step = 0; step < ConstantesTutorial::MAX_STEP; ++step) {
        if (std::find(MAP_TUTORIALS.begin(), MAP_TUTORIALS.end(), step) == MAP_TUTORIALS.end())
            steps.push_back(step);
    }
}

void TutorialProgress::markSeen(int step) {
    // A step seen again is not added, so the list keeps the order of first sight.
    if (step != NO_STEP && !wasSeen(step))
        steps.push_back(step);
}

bool TutorialProgress::wasSeen(int step) const {
    return std::find(steps.begin(), steps.end(), step) != steps.end();
}

void TutorialProgress::markGemsGiven(int level) {
    if (!zone || level < 0)
        return;
    // Level 2 on an empty list makes three places, the first two not given.
    if (level >= std::ssize(gems))
        gems.resize(level + 1);
    gems[level] = true;
}

bool TutorialProgress::gemsGiven(int level) const {
    // A level past the end was never marked, so asking does not grow the list.
    return zone && level >= 0 && level < std::ssize(gems) && gems[level];
}

} // namespace vuzido
