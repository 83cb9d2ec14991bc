/*
 * Produces repeatable numbers from one 64-bit state, and keeps a shared source as a runtime
 * service.
 */
#include "platform/runtime/Random.h"

#include "platform/runtime/Runtime.h"
#include "platform/runtime/host/Host.h"

namespace vuzido {

double Random::number() {
    // SplitMix64; its top 53 bits fill a double's mantissa.
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

int Random::integer(int min, int max) {
    // Subtracted as doubles, since max - min can overflow int. A reversed range gives span 0,
    // hence `min`.
    const double span = max > min ? static_cast<double>(max) - min : 0;
    return static_cast<int>(min + static_cast<std::int64_t>(number() * span));
}

Random& randomSource() {
    // Looked up first, so the host is asked for entropy only when the source must be made.
    Random* known = Runtime::findService<Random>();
    return known ? *known : Runtime::service<Random>(host().device().entropy());
}

} // namespace vuzido
