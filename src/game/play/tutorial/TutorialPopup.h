/// The overlay that shows the coach marks of ConstantesTutorial, one at a time. It lies above the pages and popups for
/// the whole run, and is empty between steps.
///
///     TutorialPopup::getInstance().gotoStep(SWAP_BUBBLE);   // something happened that the step explains
///     TutorialPopup::getInstance().valid(SWAP_BUBBLE);      // the player did what it asks
#pragma once

#include "game/data/ConstantesTutorial.h"
#include "platform/display/Sprite.h"

namespace vuzido {

class CoachMark;

struct TutorialData final {
    /// Of LOCKED_WORLD: the stars that open the world, and its name.
    int stars = 0;
    std::string world;
    /// Of the map's steps: the point of the screen that the finger shows.
    Point position;
};

class TutorialPopup final : public Sprite {
public:
    static constexpr int NO_STEP = -1;

    static TutorialPopup& getInstance();

    /// Does nothing when the player has seen the step, or while another is under way. A persistent step always shows,
    /// and is never recorded as seen.
    void gotoStep(int step, bool persistent = false, const TutorialData& data = {});
    /// Ends the step after `timer` milliseconds, if it is the one shown. Only `force` moves an end that is already set.
    void valid(int stepToValid, double timer = 0, bool force = false);
    void clear();

    /// Hides the step and holds its end.
    void pause();
    /// A step that was about to end gets its whole delay again.
    void resume();

    int currentStep() const { return _currentStep; }

private:
    void build();
    void point(const TutorialData& data);
    void armTimer();
    void endStep();
    void forgetStep();
    void skipTutorial();

    Ref<CoachMark> _mark;
    Binding _timer;
    Binding _followUp;
    std::optional<double> _delay; ///< As last given to valid().
    int _currentStep = NO_STEP;
    bool _persistent = false;
    bool _isPlaying = false;
};

} // namespace vuzido
