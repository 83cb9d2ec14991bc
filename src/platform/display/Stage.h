/// The root of the display tree. Its units are the pixels that a program lays itself out in; the engine shows it at
/// whatever density the surface has.
#pragma once

#include "platform/display/Sprite.h"
#include "platform/runtime/host/Picture.h"

namespace vuzido {

class Stage final : public Sprite {
public:
    static constexpr std::string_view FOCUS_IN = "focusIn";
    static constexpr std::string_view FOCUS_OUT = "focusOut";

    /// Starts as large as the device's screen.
    Stage();
    static Stage& getInstance();

    double stageWidth() const { return _area.width; }
    double stageHeight() const { return _area.height; }
    Rect area() const { return _area; }
    /// Sends Event::RESIZE.
    void setStageSize(double width, double height);

    /// The object that keys go to. It gets FOCUS_IN, which bubbles, and FOCUS_OUT, also when it leaves the stage.
    DisplayObject* focus() const { return _focus.lock().get(); }
    void setFocus(DisplayObject* object);

    /// Gives a touch in progress to `newTarget`; its old target sees it cancelled.
    void captureTouch(int id, DisplayObject& newTarget);
    /// The same for every touch in progress, as a modal layer does when it comes up under a finger.
    void captureTouches(DisplayObject& newTarget);

    /// The whole stage as it looks now, one pixel a unit. Blank where nothing can be rendered.
    std::shared_ptr<const Bitmap> snapshot();

    /// Shows frames a second and draw calls in the top left corner.
    void showStatistics();

    DisplayObject* hitTest(Point local) override;
    void draw(Painter& painter) override;

    Rgb color = BLACK;

private:
    Rect _area;
    std::weak_ptr<DisplayObject> _focus;
    Binding _focusWatch;
    Ref<DisplayObject> _statistics;
};

} // namespace vuzido
