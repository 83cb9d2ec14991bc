/*
 * Holds the size of the display tree's root, hands keyboard focus from one object to the next and
 * passes captured touches on to the InputRouter. Focus is kept weakly, beside a binding that
 * clears it when the focused object leaves the stage. Drawing puts down the background colour,
 * then the children, then the statistics, which are not a child and so take no part in hit tests.
 */
#include "platform/display/Stage.h"

#include "platform/display/InputRouter.h"
#include "platform/display/Statistics.h"
#include "platform/display/render/Painter.h"
#include "platform/display/render/Renderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/host/Host.h"

namespace vuzido {

Stage::Stage() {
    const DeviceFacts& facts = host().device().facts();
    setStageSize(facts.screenWidth, facts.screenHeight);
}

Stage& Stage::getInstance() {
    return Runtime::service<Stage>();
}

void Stage::setStageSize(double width, double height) {
    // A side below 1 is raised to 1, so 0 by 600 becomes 1 by 600. RESIZE goes out even when the
    // size is unchanged.
    _area = {0, 0, std::max(width, 1.0), std::max(height, 1.0)};
    dispatchEvent(Event::RESIZE);
}

void Stage::setFocus(DisplayObject* object) {
    DisplayObject* const previous = focus();
    if (object == previous) {
        return;
    }
    _focusWatch.cancel();
    // The new focus is stored before FOCUS_OUT goes out, so a listener that asks for the focus
    // already sees the new state.
    _focus = object ? share(*object) : nullptr;
    if (previous) {
        previous->dispatchEvent(FOCUS_OUT);
    }
    // A FOCUS_OUT listener may itself have moved the focus; then this object gets neither the
    // watch nor FOCUS_IN.
    if (object && object == focus()) {
        _focusWatch = object->addEventListener(Event::REMOVED_FROM_STAGE, *this, [this] { setFocus(nullptr); });
        object->dispatchEvent(Event(FOCUS_IN, true));
    }
}

void Stage::captureTouch(int id, DisplayObject& newTarget) {
    InputRouter::getInstance().capture(id, newTarget);
}

void Stage::captureTouches(DisplayObject& newTarget) {
    InputRouter::getInstance().captureAll(newTarget);
}

std::shared_ptr<const Bitmap> Stage::snapshot() {
    const auto width = static_cast<int>(_area.width);
    const auto height = static_cast<int>(_area.height);
    if (!host().window().bindGraphics()) {
        // Four bytes a pixel, all zero.
        const auto bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
        return std::make_shared<Bitmap>(Bitmap{width, height, std::vector<std::uint8_t>(bytes)});
    }
    const DrawList& list = Painter::getInstance().paint(*this, width, height);
    return std::make_shared<Bitmap>(Renderer::getInstance().renderToBitmap(list));
}

void Stage::showStatistics() {
    _statistics = make<Statistics>();
}

DisplayObject* Stage::hitTest(Point local) {
    if (!_area.contains(local)) {
        return nullptr;
    }
    DisplayObject* hit = Sprite::hitTest(local);
    // A touch on an empty place still lands on the stage, provided it is inside the area.
    return hit ? hit : this;
}

void Stage::draw(Painter& painter) {
    if (color != BLACK) {
        painter.fill(_area, Color::of(color));
    }
    Sprite::draw(painter);
    if (_statistics) {
        painter.draw(*_statistics);
    }
}

} // namespace vuzido
