/*
 * Keeps one map of timers by name as a runtime service and drives each timer through a cancellable
 * interval. `start`, `restart`, `resume` and `delay` reach `beginInterval`, which replaces the
 * interval; its firing runs `tick`, which counts, ends the run at the repeat count and then calls
 * the callback.
 */
#include "game/data/MorTimer.h"

#include "platform/logger/Log.h"
#include "platform/runtime/Runtime.h"

#include <map>

namespace vuzido {
namespace {

using Registry = std::map<std::string, Ref<MorTimer>>;

} // namespace

MorTimer& MorTimer::getInstance(const std::string& id) {
    Ref<MorTimer>& timer = Runtime::service<Registry>()[id];
    if (!timer)
        timer = make<MorTimer>();
    return *timer;
}

void MorTimer::killInstance(const std::string& id) {
    Registry* registry = Runtime::findService<Registry>();
    if (!registry)
        return;
    // Taking the entry out first frees the name, while `entry` still holds the timer for
    // `destroy`.
    if (const auto entry = registry->extract(id))
        entry.mapped()->destroy();
}

void MorTimer::start(const Owner& owner, double delay, Callback callback, int repeatCount) {
    _callback = guarded(owner, std::move(callback));
    _delay = delay;
    _repeatCount = repeatCount;
    _running = true;
    restart();
}

void MorTimer::restart() {
    _ticks = 0;
    beginInterval();
}

void MorTimer::pause() {
    _interval.cancel();
}

void MorTimer::resume() {
    // `_running` stays true after the last tick, so `finished` is what keeps a completed timer
    // from ticking on.
    if (_running && !_interval.active() && !finished())
        beginInterval();
}

void MorTimer::stop() {
    _running = false;
    _ticks = 0;
    _interval.cancel();
}

void MorTimer::delay(double value) {
    _delay = value;
    if (_interval.active())
        beginInterval();
}

void MorTimer::destroy() {
    _destroyed = true;
    _interval.cancel();
}

void MorTimer::beginInterval() {
    _interval.cancel();
    if (!_destroyed)
        _interval = setInterval(*this, _delay, [this] { tick(); });
}

void MorTimer::tick() {
    ++_ticks;
    const bool last = finished();
    // Cancelled before the callback runs; cancelling afterwards would end an interval that the
    // callback had just started.
    if (last)
        _interval.cancel();
    // A copy, because the callback may start the timer again with another.
    if (const Callback callback = _callback)
        callback();
    if (last)
        log("Very end of mortimer");
}

} // namespace vuzido
