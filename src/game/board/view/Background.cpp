/*
 * Shows one still picture behind a level and, in one case, lays moving clips over it. The
 * constructor picks the texture by world and current scene, fits it to the screen and flattens the
 * sprite. setupAnimation() comes afterwards: it undoes the flattening and adds a sprite of layered
 * clips, fitted by the same helper.
 */
#include "game/board/view/Background.h"

#include "game/data/Config.h"
#include "game/data/ConstantesScenes.h"
#include "game/player/User.h"
#include "game/shell/Atlas.h"
#include "game/shell/DalloClip.h"
#include "game/shell/Layout.h"

namespace vuzido {

namespace {

struct JungleLayer {
    std::string_view frames;
    double x = 0;
};

/// From the back to the front. A still picture is a clip of one frame.
constexpr JungleLayer JUNGLE_LAYERS[]{{"animations/_0012_SkyNSea"},
                                      {"animations/Bushes", 120},
                                      {"animations/_0007_Islands"},
                                      {"animations/PalmTree"},
                                      {"animations/wave"}};
constexpr double JUNGLE_FPS = 5;

/// Makes a picture of that size as high as the screen, and centres it.
void spanScreen(DisplayObject& object, const Rect& picture) {
    // An empty picture has no height to divide by, so it keeps a scale of 1.
    object.setScale(picture.empty() ? 1 : aw() / picture.height);
    object.x = (ah() - picture.width * object.scaleX) / 2;
}

} // namespace

Background::Background(int world) : _world(Config::WORLDS_NAME.at(world)) {
    touchable = false;
    const std::string scene = ConstantesScenes::sceneName(_world, User::currentScene());
    const auto picture = add<Image>(
        Atlas::getWorldTexture(scene.empty() ? "background" : ConstantesScenes::formatSceneName(scene, true)));
    spanScreen(*picture, picture->localBounds());
    flatten();
}

void Background::setupAnimation() {
    if (_world != "jungle" || User::currentScene() != 0) {
        return;
    }
    unflatten();
    const auto layers = add<Sprite>();
    for (const JungleLayer& layer : JUNGLE_LAYERS) {
        const auto clip = layers->add<DalloClip>(Atlas::getGameTextures(layer.frames), JUNGLE_FPS);
        clip->x = layer.x;
        clip->play();
    }
    // The back layer alone gives the size. Bounds of the whole sprite would take in the 120 by
    // which the bushes are shifted.
    spanScreen(*layers, layers->children().front()->localBounds());
}

} // namespace vuzido
