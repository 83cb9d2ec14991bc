/// The world map, which leads from an island by way of one of its scenes to a level. Back undoes one step of that.
/// Opened with MapParams it comes back from a level, and loads the menu's pictures again first.
#pragma once

#include "game/screens/common/AppPage.h"
#include "game/screens/common/CurrencyBox.h"
#include "game/screens/map/MapLayer.h"
#include "game/screens/map/MapTutorial.h"

namespace vuzido {

class Map final : public AppPage {
public:
    void updateCurrency();
    void destroy() override;

private:
    void construct() override;
    void build();
    void addTopBar();
    void addWallet();
    void addInventoryButton();
    void listenTo(Island& island);
    void resume(Island& island, bool allDone);

    void onTouchIsland(Island& island);
    void tellPrice(int world);
    void onBack();
    void openIsland(Island& island);
    void closeIsland();
    void openCircle(int scene);
    void closeCircle();
    /// Null unless the open island has scenes.
    SceneIsland* sceneIsland() const { return dynamic_cast<SceneIsland*>(_currentIsland.get()); }

    Ref<MapLayer> _map;
    Ref<Island> _currentIsland;
    Ref<LevelCircle> _circle;
    Ref<TextField> _title;
    /// What only the overview shows: the gems, and in development the inventory button.
    Ref<Sprite> _wallet;
    Ref<CurrencyBox> _currencyBox;
    Ref<MapTutorial> _tutorial;
    Binding _priceShown;
};

} // namespace vuzido
