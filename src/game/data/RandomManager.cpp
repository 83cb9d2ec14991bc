/*
 * Keeps one seed and one generator for the whole program; `setSeed` builds the generator, and each
 * draw goes through `seeded`, which refuses to work without one.
 */
#include "game/data/RandomManager.h"

#include "platform/logger/Log.h"
#include "platform/runtime/Random.h"

#include <optional>
#include <stdexcept>

namespace vuzido {
namespace {

constexpr std::uint32_t NEXT_SEED_STEP = 10;

std::uint32_t currentSeed = 0;
std::optional<Random> generator;

Random& seeded() {
    // The empty optional marks the unseeded state, because 0 is also a valid seed.
    if (!generator)
        throw std::logic_error("UNDEFINED RANDOM SEED");
    return *generator;
}

} // namespace

void RandomManager::reset() {
    currentSeed = 0;
    generator.reset();
}

std::uint32_t RandomManager::seed() {
    return currentSeed;
}

void RandomManager::setSeed(std::uint32_t seed) {
    currentSeed = seed;
    generator.emplace(seed);
    log("SEED : {}", seed);
}

void RandomManager::nextSeed() {
    // The unsigned sum wraps round: 4294967290 is followed by 4.
    setSeed(currentSeed + NEXT_SEED_STEP);
}

double RandomManager::random() {
    return seeded().number();
}

int RandomManager::integer(int min, int max) {
    return seeded().integer(min, max);
}

bool RandomManager::boolean(double chance) {
    return seeded().chance(chance);
}

} // namespace vuzido
