/*
 * Lights the whole island with a glow, or shades its open layer and lifts the two things to touch
 * above the shade.
 */
#include "game/screens/map/Mountain.h"

#include "game/screens/map/Shade.h"

namespace vuzido {

void Mountain::tutorial() {
    filter = GlowFilter{.color = 0x00FFFF, .blur = 24, .strength = 2};
}

void Mountain::tutorialChooseScene() {
    clearTutorial();
    _shade = Shade::cover(*_elements);
    // Adding a child again moves it to the top, above the shade.
    _elements->addChild(_aScenes.front());
    _elements->addChild(_pin);
}

void Mountain::clearTutorial() {
    filter = {};
    if (_shade) {
        std::exchange(_shade, nullptr)->removeFromParent(true);
    }
}

Point Mountain::getFirstSceneGlobalPosition() const {
    return _elements->localToGlobal(_aScenes.front()->position());
}

} // namespace vuzido
