/// Announces a gem pack over the gem shop, and takes itself off again.
#pragma once

#include "platform/display/Sprite.h"

namespace vuzido {

class PackOverlay final : public Sprite {
public:
    PackOverlay(std::string packName, std::string_view textureID);
};

} // namespace vuzido
