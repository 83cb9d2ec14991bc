/// The base of the game's popups: the frame, and the decorations that several of them share.
///
/// A popup sets `_backgroundTexture` and `_pop` in its constructor, and builds the rest in construct(), after the
/// base's, reading `params()`. It always spans the screen, so everything in it is laid out in screen coordinates.
/// From the bottom: backdrop, box, `_flatContent` for static art, `content` for what reacts or moves.
/// Listeners, timers, tweens and requests that belong to the popup or to its children end by themselves.
#pragma once

#include "game/screens/common/LightBurst.h"
#include "game/screens/common/sharing/ShareTopic.h"
#include "game/shell/AbstractPopup.h"
#include "game/shell/Layout.h"

namespace vuzido {

class CurrencyBox;
class ParticleSystem;

class AppPop : public AbstractPopup {
public:
    void show(const ScreenParams& params, BackFunction backFunction, std::string backArgument) override;
    void hide() override;
    /// An override lets go of what lies outside the popup, then calls this.
    void destroy() override;

    Rect boundsUnder(const Matrix& matrix) const override { return matrix.apply(ST::screen()); }

protected:
    virtual void construct();

    /// Call it once the static art is complete.
    void _flattenAssets();
    void _setCurrency(bool showPlus = true);
    /// A burst of a new colour in a new place, twice a second, behind the box.
    void _fireworks();
    void _addSavingText(std::string_view message = "Saving Progression...");
    void _removeSavingText();
    /// At the bottom left, for a player who is logged in. It opens the share dialog over the popup.
    void _addSharingButton(ShareTopic topic);
    /// Two wheels of light that turn against each other.
    void _addBrust(Point position, Sprite& container, BurstColor color = BurstColor::Yellow);

    /// A popup background of the common group; empty for none.
    std::string _backgroundTexture;
    /// The box, as a rule from Box::fitted; it is centred on the screen. Null for none.
    Ref<DisplayObject> _pop;
    Ref<Sprite> _flatContent;
    Ref<CurrencyBox> _currency;
    Ref<TextField> _tfSavingProgression;

private:
    Ref<ParticleSystem> _firework;
    Binding _nextFirework;
    Ref<DisplayObject> _sharing;
};

} // namespace vuzido
