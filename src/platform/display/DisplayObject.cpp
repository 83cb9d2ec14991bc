/*
 * Derives matrices and bounds from an object's plain numbers each time they are asked for, so
 * nothing has to be refreshed after a change. Bounds in any space come from boundsUnder() with a
 * matrix made here, and walks up the parents give the global transform.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/Stage.h"

#include <cmath>

namespace vuzido {

namespace {

/// How far a finger may slip off an object, in stage units, and still count as on it.
constexpr double FINGER_SLIP = 40;

} // namespace

// Leaves x and y alone, so an object whose pivot was elsewhere shifts until its centre sits there.
// Call it again if the content changes size.
void DisplayObject::centerPivot() {
    const Point center = localBounds().center();
    pivotX = center.x;
    pivotY = center.y;
}

void DisplayObject::setWidth(double newWidth) {
    // The scale goes back to 1 so that width() measures the natural size: 200 wide and asked for
    // 50 gives 0.25. An object without width keeps scale 1, which avoids a division by zero.
    scaleX = 1;
    if (const double natural = width(); natural > 0) {
        scaleX = newWidth / natural;
    }
}

void DisplayObject::setHeight(double newHeight) {
    scaleY = 1;
    if (const double natural = height(); natural > 0) {
        scaleY = newHeight / natural;
    }
}

void DisplayObject::setSize(double newWidth, double newHeight) {
    setWidth(newWidth);
    setHeight(newHeight);
}

Rect DisplayObject::boundsIn(const DisplayObject& space) const {
    // Goes from this object up to its root, then down into `space`, so both must hang under the
    // same root.
    return boundsUnder(space.globalTransform().inverted() * globalTransform());
}

Matrix DisplayObject::transform() const {
    // The same result as below without the trigonometry. With x 100, pivotX 20 and scaleX 2 the
    // offset is 60, and the pivot lands on 20 * 2 + 60 = 100.
    if (rotation == 0) {
        return {scaleX, 0, 0, scaleY, x - pivotX * scaleX, y - pivotY * scaleY};
    }
    const double cosine = std::cos(rotation);
    const double sine = std::sin(rotation);
    return Matrix{cosine * scaleX, sine * scaleX, -sine * scaleY, cosine * scaleY, x, y} *
           Matrix{.tx = -pivotX, .ty = -pivotY};
}

Matrix DisplayObject::globalTransform() const {
    return _parent ? _parent->globalTransform() * transform() : transform();
}

bool DisplayObject::onStage() const {
    const DisplayObject* root = this;
    while (root->_parent) {
        root = root->_parent;
    }
    // Compares the exact class, so a detached tree, whose root is some other object, is not on
    // stage.
    return typeid(*root) == typeid(Stage);
}

bool DisplayObject::isInside(const DisplayObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->isInside(ancestor));
}

void DisplayObject::removeFromParent(bool disposeOfIt) {
    if (_parent) {
        _parent->removeChild(*this, disposeOfIt);
    } else if (disposeOfIt) {
        dispose();
    }
}

// Ends both sides: release() what this object owns, removeEventListeners() what others attached to
// it.
void DisplayObject::dispose() {
    release();
    removeEventListeners();
}

DisplayObject* DisplayObject::hitTest(Point local) {
    return localBounds().contains(local) ? this : nullptr;
}

Binding DisplayObject::onTouchEnded(const Owner& owner, Callback callback) {
    return onTouch(owner, [this, callback = std::move(callback)](const TouchEvent& event) {
        const Touch* touch = event.getTouch(*this, TouchPhase::Ended);
        if (touch && isUnderFinger(touch->global)) {
            callback();
        }
    });
}

bool DisplayObject::isUnderFinger(Point global) const {
    // The margin is added after the transform, so it is equally wide for large and small objects.
    // With a right edge at 200, a finger at 235 still counts and one at 245 does not.
    return globalBounds().inflated(FINGER_SLIP).contains(global);
}

EventDispatcher* DisplayObject::nextInPath() const {
    return _parent;
}

} // namespace vuzido
