/*
 * Moves the tracked numbers once per animation step of the runtime's clock. The tweens live in one
 * list inside a runtime service, which is made at first use and connects its step() to the clock.
 * Each step first starts the tweens that are due, then advances and applies them, and last erases
 * those whose bond no longer holds. Ending a tween only cuts its bond, so callbacks can end tweens
 * during a step without disturbing the list.
 */
#include "platform/runtime/Tween.h"

#include "platform/runtime/Runtime.h"

namespace vuzido {

namespace {

/// Steps add up with rounding; a quarter of a second must still end on the fifteenth.
constexpr double ROUNDING_SECONDS = 1e-9;

} // namespace

Tween& Tween::to(double& property, double value) {
    // The start value here is a placeholder; start() reads the property again once the delay is
    // over.
    _tracks.push_back({&property, property, value});
    return *this;
}

Tween& Tween::ease(Ease curve) {
    _ease = curve;
    return *this;
}

Tween& Tween::delay(double seconds) {
    _time = -seconds;
    return *this;
}

Tween& Tween::onUpdate(const Owner& owner, Callback callback) {
    _updated.connect(owner, std::move(callback));
    return *this;
}

Tween& Tween::onEnd(const Owner& owner, Callback callback) {
    _ended.connect(owner, std::move(callback));
    return *this;
}

void Tween::giveUp(const double& property) {
    const auto lost = std::erase_if(_tracks, [&](const Track& track) { return track.property == &property; });
    // A tween that never had tracks, used just for its callbacks, must not be cut here.
    if (lost > 0 && _tracks.empty()) {
        cut();
    }
}

void Tween::apply() {
    // The end sets the exact target, free of rounding. A zero duration counts as finished at once,
    // so it is never divided by.
    const bool finished = _time >= _duration - ROUNDING_SECONDS;
    const double progress = finished ? 1 : eased(_ease, _time / _duration);
    for (const Track& track : _tracks) {
        *track.property = finished ? track.to : track.from + (track.to - track.from) * progress;
    }
    _updated.emit();
    // An update callback may have ended this tween. The cut comes before the end callbacks, so
    // isTweening() no longer counts it while they run.
    if (finished && holds()) {
        cut();
        _ended.emit();
    }
}

Tween& tween(const Owner& target, double seconds) {
    return *Tweens::all().emplace_back(std::make_unique<Tween>(target, seconds));
}

Tweens::Tweens() {
    Runtime::current().clock().animation.connect(*this, [this] { step(); });
}

void Tweens::remove(const Owner& target) {
    for (const auto& tween : all()) {
        if (tween->belongsTo(target)) {
            tween->cut();
        }
    }
}

void Tweens::removeProperty(const double& property) {
    for (const auto& tween : all()) {
        tween->giveUp(property);
    }
}

void Tweens::removeAll() {
    for (const auto& tween : all()) {
        tween->cut();
    }
}

bool Tweens::isTweening(const Owner& target) {
    return std::any_of(all().begin(), all().end(), [&](const auto& tween) { return tween->belongsTo(target); });
}

void Tweens::pauseAll() {
    for (const auto& tween : all()) {
        tween->_paused = true;
    }
}

void Tweens::resumeAll() {
    for (const auto& tween : all()) {
        tween->_paused = false;
    }
}

std::vector<std::unique_ptr<Tween>>& Tweens::all() {
    return Runtime::service<Tweens>()._tweens;
}

void Tweens::step() {
    // Callbacks add tweens as we go; those wait for the next step.
    const std::size_t count = _tweens.size();
    const auto runs = [](const Tween& tween) { return tween.holds() && !tween._paused; };

    // Starting is a pass of its own, so start values are read before this step moves any number.
    for (std::size_t i = 0; i < count; ++i) {
        if (runs(*_tweens[i]) && !_tweens[i]->_started && _tweens[i]->_time >= -ROUNDING_SECONDS) {
            start(i);
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        // Callbacks may grow the list and move its pointers, but the tween itself stays where it
        // is.
        Tween& tween = *_tweens[i];
        if (runs(tween)) {
            tween._time += Clock::STEP_SECONDS;
            if (tween._started) {
                tween.apply();
            }
        }
    }
    std::erase_if(_tweens, [](const auto& tween) { return !tween->holds(); });
}

void Tweens::start(std::size_t index) {
    Tween& starting = *_tweens[index];
    starting._started = true;
    for (Tween::Track& track : starting._tracks) {
        track.from = *track.property;
        for (std::size_t i = 0; i < _tweens.size(); ++i) {
            Tween& other = *_tweens[i];
            // A waiting tween loses the number only if it is earlier in the list and due before
            // this one ends: a 0.5 second tween takes it from one due in 0.2 seconds, not from one
            // due in 0.6.
            const bool overlaps = other._started || (i < index && -other._time < starting._duration);
            if (i != index && overlaps) {
                other.giveUp(*track.property);
            }
        }
    }
}

} // namespace vuzido
