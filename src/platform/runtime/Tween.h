/// Moves numbers to new values over time.
///
///     tween(*ball, 0.5).to(ball->y, 900).to(ball->alpha, 0).ease(Ease::InQuad).onEnd(*this, [this] { ... });
///
/// The numbers must belong to the tween's target, with which it dies. A tween reads its start values when it starts,
/// after its delay, and then takes its numbers away from earlier tweens that would fight over them; a tween that
/// loses all its numbers ends silently.
#pragma once

#include "platform/runtime/Easing.h"
#include "platform/runtime/Signal.h"

namespace vuzido {

class Tween final : private Bond {
public:
    Tween(const Owner& target, double seconds) : Bond(target), _duration(seconds) {}

    Tween& to(double& property, double value);
    /// Both scales of a display object.
    template <class Scalable>
    Tween& scale(Scalable& object, double value) {
        return to(object.scaleX, value).to(object.scaleY, value);
    }
    /// Exponential ease-out unless set.
    Tween& ease(Ease curve);
    Tween& delay(double seconds);
    Tween& onUpdate(const Owner& owner, Callback callback);
    Tween& onEnd(const Owner& owner, Callback callback);

private:
    friend class Tweens;

    struct Track {
        double* property;
        double from, to;
    };

    void giveUp(const double& property);
    void apply();

    std::vector<Track> _tracks;
    Signal<> _updated, _ended;
    Ease _ease = Ease::OutExpo;
    double _duration;
    double _time = 0; ///< Seconds since the start; negative during the delay.
    bool _started = false;
    bool _paused = false;
};

/// Starts a tween. The reference is for setting it up, and must not be kept.
Tween& tween(const Owner& target, double seconds);

/// The program's running tweens.
class Tweens final : public Owner {
public:
    Tweens();

    /// Ends tweens where they stand, without their callbacks.
    static void remove(const Owner& target);
    static void removeProperty(const double& property);
    static void removeAll();
    static bool isTweening(const Owner& target);

    /// Holds the tweens that exist now. One started afterwards runs.
    static void pauseAll();
    static void resumeAll();

private:
    friend Tween& tween(const Owner& target, double seconds);

    static std::vector<std::unique_ptr<Tween>>& all();
    void step();
    void start(std::size_t index);

    std::vector<std::unique_ptr<Tween>> _tweens;
};

} // namespace vuzido
