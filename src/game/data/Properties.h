#pragma once

/// The content of the properties document: the map's islands, the characters and the shop items, in document order.
/// Start-up hands the document to `init`; afterwards the registry is only read.

#include "game/data/CharacterVO.h"
#include "game/data/MapSceneVO.h"
#include "game/data/ShopItemVO.h"

#include <string_view>
#include <vector>

namespace vuzido {

class Properties final {
public:
    static Properties& getInstance();

    /// False, with nothing changed, when the text is not markup with the root `data`.
    [[nodiscard]] bool init(std::string_view document);

    const std::vector<MapSceneVO>& aMapScenes() const { return _mapScenes; }
    const std::vector<CharacterVO>& aCharacters() const { return _characters; }
    const std::vector<ShopItemVO>& shopItems() const { return _shopItems; }

    /// Null when there is none.
    const CharacterVO* getCharacter(int id) const;
    const MapSceneVO* getMapSceneVO(std::string_view id) const;

private:
    std::vector<MapSceneVO> _mapScenes;
    std::vector<CharacterVO> _characters;
    std::vector<ShopItemVO> _shopItems;
};

} // namespace vuzido
