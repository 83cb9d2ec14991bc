/// Anything on the display tree. Make one with make<T>(), or in place with Sprite::add<T>().
///
/// Its transform is plain numbers, so that they can be set, added to and tweened directly. The pivot is the point of
/// its own space that sits at (x, y) in its parent, and around which it scales and turns.
#pragma once

#include "platform/display/Filters.h"
#include "platform/display/Input.h"

#include <optional>

namespace vuzido {

class Painter;
class Sprite;

class DisplayObject : public EventDispatcher {
public:
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    double pivotX = 0, pivotY = 0;
    double rotation = 0; ///< Radians.
    double alpha = 1;    ///< An object at 0 still takes touches.
    bool visible = true;
    bool touchable = true; ///< False lets touches through this object and all that it holds.
    bool useHandCursor = false;
    Filter filter;
    std::string name;

    Point position() const { return {x, y}; }
    void setPosition(double newX, double newY) { x = newX, y = newY; }
    void setPosition(Point point) { setPosition(point.x, point.y); }
    void setScale(double scale) { scaleX = scaleY = scale; }
    void centerPivot();

    /// The extent in the parent's space, so with the scale in it. Setting it changes the scale.
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(double width, double height);

    /// The upright rectangle around the object: in its parent's space, in its own, or in that of any other object.
    Rect bounds() const { return boundsUnder(transform()); }
    Rect localBounds() const { return boundsUnder({}); }
    Rect boundsIn(const DisplayObject& space) const;
    Rect globalBounds() const { return boundsUnder(globalTransform()); }
    virtual Rect boundsUnder(const Matrix& matrix) const = 0;

    Matrix transform() const;
    Matrix globalTransform() const;
    Point localToGlobal(Point local) const { return globalTransform().apply(local); }
    Point globalToLocal(Point global) const { return globalTransform().inverted().apply(global); }

    Sprite* parent() const { return _parent; }
    bool onStage() const;
    /// True for `ancestor` itself too.
    bool isInside(const DisplayObject& ancestor) const;
    void removeFromParent(bool disposeOfIt = false);

    /// Ends the object's activity and that of all it holds: their listeners, timers, tweens and requests.
    virtual void dispose();

    /// The topmost object that would take a touch at a point of this object's space, or null.
    virtual DisplayObject* hitTest(Point local);

    /// The listener takes a `const TouchEvent&`.
    template <class Listener>
    Binding onTouch(const Owner& owner, Listener listener) {
        return addEventListener<TouchEvent>(TouchEvent::TOUCH, owner, std::move(listener));
    }
    /// Runs when a touch that began on this object ends over it: a finger that slides off and lifts elsewhere
    /// chooses nothing.
    Binding onTouchEnded(const Owner& owner, Callback callback);
    /// Whether a finger at this point of the stage is still on the object: inside its bounds, or a slip beside them.
    bool isUnderFinger(Point global) const;

    /// Draws the object in its own space; the painter has applied its transform, alpha and filter.
    virtual void draw(Painter& painter) = 0;

protected:
    EventDispatcher* nextInPath() const override;

    /// Tells the object, and all that it holds, that it entered or left the stage.
    virtual void announce(std::string_view type) { dispatchEvent(type); }

private:
    friend class Sprite;

    Sprite* _parent = nullptr;
};

} // namespace vuzido
