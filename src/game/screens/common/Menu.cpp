/*
 * Gives the menu's pages their shared pieces as free functions that keep no state. Each works on
 * the page or object that it is handed, and timers and listeners are tied to that same object, so
 * they end with it.
 */
#include "game/screens/common/Menu.h"

#include "game/data/Config.h"
#include "game/shell/Atlas.h"
#include "game/shell/SoundManager.h"
#include "game/shell/TextUtils.h"
#include "platform/runtime/Clock.h"

namespace vuzido::Menu {

void playClick() {
    SoundManager::getInstance().playFX("click", Config::FX_VOLUME);
}

void addBackdrop(Sprite& page, std::string_view name) {
    Layout::backdrop(page, Atlas::getMenuBackground("menu_background/" + std::string(name)))->touchable = false;
}

Ref<Button> addBackButton(Sprite& page, Callback onBack) {
    auto button = Layout::button(page, "Button Back", page, [onBack = std::move(onBack)] {
        playClick();
        onBack();
    });
    button->setPosition(1, 1);
    return button;
}

Tween& springIn(DisplayObject& object, double delay, double startScale) {
    constexpr double SECONDS = 1;
    // The target is read before the scale is overwritten, and from `scaleX` alone, so the object
    // should be scaled evenly. With a scale of 0.8, a start of 0.2 and a delay of 0.5, it appears
    // at 0.5 seconds and settles at 0.8 at 1.5 seconds.
    const double scale = object.scaleX;
    object.setScale(startScale);
    object.visible = false;
    setTimeout(object, delay * 1000, [&object] { object.visible = true; });
    return tween(object, SECONDS).delay(delay).scale(object, scale).ease(Ease::OutElastic);
}

Ref<Image> addPicture(Sprite& parent, std::string_view name, Point center, double scale) {
    auto picture = parent.add<Image>(Atlas::getMenuTexture(name));
    picture->setScale(scale);
    Layout::place(*picture, Anchor::CENTER, center);
    return picture;
}

TextFormat outlined(double size, Rgb color, Rgb line) {
    // The outline grows with the letters: size 35 gets a blur of 1.5 + 5 = 6.5.
    return TextUtils::format(size, color, {GlowFilter{.color = line, .blur = 1.5 + size / 7, .strength = 50}});
}

} // namespace vuzido::Menu
