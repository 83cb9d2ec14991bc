/*
 * Each draw counts a frame and takes the painter's number of draw calls, and an interval of 1000
 * ms writes both to the label.
 */
#include "platform/display/Statistics.h"

#include "platform/display/Quad.h"
#include "platform/display/render/Painter.h"
#include "platform/display/text/TextField.h"
#include "platform/runtime/Clock.h"

#include <fmt/core.h>

namespace vuzido {

namespace {

constexpr Point SIZE{70, 34};

}

Statistics::Statistics() {
    add<Quad>(SIZE.x, SIZE.y, BLACK, 0.7);
    const auto label = add<TextField>(SIZE.x, SIZE.y, "", TextFormat{.color = WHITE});
    setInterval(*this, 1000, [this, label] {
        // Reading the count also sets it back to 0, so each text covers only the frames since the
        // one before.
        label->setText(fmt::format("FPS: {}\nDRW: {}", std::exchange(_frames, 0), _drawCalls));
    });
}

void Statistics::draw(Painter& painter) {
    ++_frames;
    _drawCalls = painter.drawCalls();
    Sprite::draw(painter);
}

} // namespace vuzido
