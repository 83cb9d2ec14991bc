/*
 * Gives the display tests a headless host, the shared stage and an owner for their listeners, made
 * anew for each test, and a maker of one-coloured opaque textures.
 */
#pragma once

#include "game/shell/BuiltIn.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/hosts/headless/HeadlessHost.h"

#include <gmock/gmock.h>

namespace vuzido {

/// An empty stage of 200 by 200, with fonts.
struct StageFixture : testing::Test {
    StageFixture() { BuiltIn::registerFonts(); }

    static Texture solid(int side, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
        Bitmap bitmap{side, side};
        for (int i = 0; i < side * side; ++i) {
            bitmap.pixels.insert(bitmap.pixels.end(), {red, green, blue, 255});
        }
        return Texture::fromBitmap(std::make_shared<Bitmap>(std::move(bitmap)));
    }

    // Declared before `stage`, so the host already exists when the stage is fetched; members are
    // built in this order.
    HeadlessHost host{{.device = HeadlessHost::desktop(200, 200)}};
    Stage& stage = Stage::getInstance();
    Owner owner;
};

} // namespace vuzido
