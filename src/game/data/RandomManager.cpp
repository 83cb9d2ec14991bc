#include "game/data/RandomManager.h"

#include <optional>
#include <random>
#include <stdexcept>

namespace vuzido {
namespace {

constexpr std::uint32_t NEXT_SEED_STEP = 10;

std::uint32_t currentSeed = 0;
// The standard fixes this engine's sequence but not that of its distributions, so those are not used.
std::optional<std::mt19937> engine;

} // namespace

void RandomManager::reset() {
    currentSeed = 0;
    engine.reset();
}

std::uint32_t RandomManager::seed() {
    return currentSeed;
}

void RandomManager::setSeed(std::uint32_t seed) {
    currentSeed = seed;
    engine.emplace(seed);
}

void RandomManager::nextSeed() {
    setSeed(currentSeed + NEXT_SEED_STEP);
}

double RandomManager::random() {
    if (!engine)
        throw std::logic_error("UNDEFINED RANDOM SEED");
    return static_cast<double>((*engine)()) / (std::mt19937::max() + 1.0);
}

int RandomManager::integer(int min, int max) {
    const double span = max > min ? static_cast<double>(max) - min : 0;
    return static_cast<int>(min + std::floor(random() * span));
}

bool RandomManager::boolean(double chance) {
    return random() < chance;
}

} // namespace vuzido
