/// The heads-up display of a level: power meter, level number, score, sound and pause, the shop bird and the combo
/// words. Its one-second clock fills the meter and calls the bird in.
///
/// The game page builds it once a visit with init(); the mode restarts it for every level with start().
#pragma once

#include "platform/display/Sprite.h"

namespace vuzido {

class PowerMeter;
class ShopBird;
class TextField;

class HUD final : public Sprite {
public:
    /// Sent by both pause() and resume(), unless they change nothing.
    static constexpr std::string_view PAUSE = "onPause";
    static constexpr std::string_view SHOW_BIRD = "onShowbird";
    static constexpr std::string_view POWER_FULL = "onPowerFull";

    static HUD& getInstance();
    static void killInstance();

    void init();
    /// The power meter keeps its fill from one level to the next.
    void start();
    /// Adds `value` × `combo` to the score, and returns what it added.
    int updateScore(int value = 0, double combo = 1);
    /// Flashes the word that a combo of two or more earns.
    void punchWord(int combo);
    void pause();
    void resume();
    void gameOver();

    bool isPowerFull() const;
    void emptyPower();
    void powerMeterGlowEffect();
    Point globalMeterPosition() const;

    int score() const { return _score; }
    /// The stars of the play, which the game page works out when the level ends.
    int stars() const { return _stars; }
    void setStars(int stars) { _stars = stars; }

    /// Leaves the page and drops the single instance.
    void destroy();

private:
    void addStrip();
    void addButtons();
    void addBird();
    void showScore();
    void setPaused(bool paused);

    void tick();
    void countDownToBird();
    void fillPower();
    void openPause();
    void openShop();

    Ref<PowerMeter> _powerMeter;
    Ref<TextField> _levelText;
    Ref<TextField> _scoreText;
    Ref<ShopBird> _bird;
    Ref<Sprite> _word;
    Binding _interval;
    int _score = 0;
    int _stars = 0;
    int _shopTime = 0;  ///< Seconds until the bird comes.
    int _powerTime = 0; ///< Seconds until the next fill.
    bool _paused = false;
    bool _gameover = false;
    bool _reinitShop = false; ///< The shop has not been opened in this level yet.
};

} // namespace vuzido
