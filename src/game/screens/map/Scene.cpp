/*
 * Makes a star button from an id and a lock state, and hangs a title and a completion bar under it
 * in the button's own coordinates.
 */
#include "game/screens/map/Scene.h"

#include "game/data/Config.h"
#include "game/data/ConstantesScenes.h"
#include "game/player/User.h"
#include "game/screens/common/Menu.h"
#include "game/screens/map/LevelMeter.h"
#include "game/shell/Atlas.h"
#include "game/shell/ColorUtils.h"

namespace vuzido {

namespace {

constexpr double TITLE_WIDTH = 124, TITLE_HEIGHT = 24, TITLE_SIZE = 18, TITLE_OVERLAP = 10, METER_OVERLAP = 1;

/// Rounded up, so that the first star shows.
int completion(const SceneVO& scene) {
    // With 15 stars to win and 1 won this gives (100 + 14) / 15 = 7, where plain division would
    // give 6. A scene without levels gives 0 instead of dividing by zero.
    const int stars = Constantes::MAX_STARS * static_cast<int>(scene.levels.size());
    return stars == 0 ? 0 : (100 * scene.totalStarsWon() + stars - 1) / stars;
}

} // namespace

Scene::Scene(int id, bool locked)
    : Button(Atlas::getMenuTexture((locked ? "map/Blue_Star_" : "map/Yellow_Star_") + std::to_string(id + 1))), _id(id),
      _locked(locked) {
    centerPivot();
    if (locked) {
        ColorUtils::applyGrey(*this);
    }
}

void Scene::build(std::string_view idWorld) {
    // The middle of the picture's bottom edge, from which the title and then the bar are placed.
    const Point foot{upState().width() / 2, upState().height()};
    const Rect frame{foot.x - TITLE_WIDTH / 2, foot.y - TITLE_OVERLAP, TITLE_WIDTH, TITLE_HEIGHT};
    TextFormat format = Menu::outlined(TITLE_SIZE);
    format.wordWrap = false;
    Layout::text(*this, frame, ConstantesScenes::sceneName(idWorld, _id), format);

    const auto meter = add<LevelMeter>();
    Layout::place(*meter, Anchor::TOP, {foot.x, frame.bottom() - METER_OVERLAP});
    meter->setPourcent(completion(User::getCurrentCharacter().worlds.at(Config::worldIndex(idWorld)).scenes.at(_id)));
}

} // namespace vuzido
