/*
 * Lays out the sea with its islands and works out where the layer must stand for a given view. The
 * camera is the layer's own position and scale: wholeMap and viewOf compute a View, and moveTo
 * tweens to it. The constructor applies the overview directly, without a tween.
 */
#include "game/screens/map/MapLayer.h"

#include "game/data/Config.h"
#include "game/data/Properties.h"
#include "game/player/User.h"
#include "game/screens/map/Mountain.h"
#include "game/shell/Atlas.h"
#include "game/shell/ST.h"

namespace vuzido {

namespace {

constexpr double CAMERA_SECONDS = 1;
constexpr double SEAM_OVERLAP = 0.5;

double plainZoom(std::string_view key) {
    return key == "space" ? 4 : key == "artic" ? 3 : 2.5;
}

// A world with a layout becomes a scene island, or a Mountain for that one key. Any other is
// plain, and barren if it lacks even a first level.
Ref<Island> makeIsland(const MapSceneVO& vo, int world) {
    if (const IslandLayout* layout = IslandLayout::find(vo.id)) {
        if (vo.id == Mountain::KEY) {
            return make<Mountain>(vo, *layout);
        }
        return make<SceneIsland>(vo, *layout);
    }
    const bool hasLevels = findLevel(Config::WORLDS, world, 0, 0);
    return make<Island>(vo, plainZoom(vo.id), hasLevels ? Island::Type::Standard : Island::Type::Barren);
}

} // namespace

MapLayer::MapLayer() {
    const Texture sea = Atlas::getMenuBackground("menu_background/map_background");
    _sea = add<Image>(sea)->bounds();
    // Mirrored below, so that the camera can lift the southern islands clear of the coach marks.
    const auto south = add<Image>(sea);
    south->scaleY = -1;
    // Flipped, the picture extends upwards from its origin. For a sea 1000 high, y = 1999.5 makes
    // it cover 999.5 to 1999.5, and the half unit of overlap hides the seam.
    south->y = 2 * _sea.height - SEAM_OVERLAP;

    for (const MapSceneVO& vo : Properties::getInstance().aMapScenes()) {
        const int world = Config::worldIndex(vo.id);
        if (world < 0 || world >= std::ssize(Config::WORLDS)) {
            continue;
        }
        // The reference points into the vector and holds until the next emplace_back, so it must
        // not be kept beyond this round.
        const auto& island = _aIslands.emplace_back(addChild(makeIsland(vo, world)));
        if (!User::isWorldOpen(world)) {
            island->lock();
        }
    }
    const View view = wholeMap();
    setPosition(view.position);
    setScale(view.scale);
}

Ref<Island> MapLayer::islandOf(int world) const {
    const auto found =
        std::find_if(_aIslands.begin(), _aIslands.end(), [world](const auto& island) { return island->id() == world; });
    return found == _aIslands.end() ? nullptr : *found;
}

void MapLayer::focus(const Island& island, Callback onArrived) {
    for (const auto& other : _aIslands) {
        if (other.get() != &island) {
            other->hide();
        }
    }
    moveTo(viewOf(island)).onEnd(*this, std::move(onArrived));
}

void MapLayer::overview() {
    for (const auto& island : _aIslands) {
        island->show();
    }
    moveTo(wholeMap());
}

MapLayer::View MapLayer::wholeMap() const {
    // Fits the sea's height to the screen and centres its width. With aw() 640, ah() 960 and a sea
    // of 2000 by 1000, the scale is 0.64, the width 1280 and x = (960 - 1280) / 2 = -160.
    const double scale = aw() / _sea.height;
    return {{(ah() - _sea.width * scale) / 2, 0}, scale};
}

MapLayer::View MapLayer::viewOf(const Island& island) const {
    const double scale = ash(island.zoom);
    // The bounds are taken in the layer's own units, so the result does not depend on where the
    // camera is now. Then x is held within the sea: with ah() 960 and a scaled width of 2000 it
    // stays between -1040 and 0. Downwards there is no such limit, as the mirrored sea lies there.
    const Point centered = ST::screen().center() - island.activeArea().boundsIn(*this).center() * scale;
    // The sea always covers the screen.
    return {{std::max(std::min(centered.x, 0.0), ah() - _sea.width * scale), std::min(centered.y, 0.0)}, scale};
}

Tween& MapLayer::moveTo(const View& view) {
    // The earlier move is dropped together with its onEnd, so two moves never pull at the layer at
    // once.
    Tweens::remove(*this);
    return tween(*this, CAMERA_SECONDS).to(x, view.position.x).to(y, view.position.y).scale(*this, view.scale);
}

} // namespace vuzido
