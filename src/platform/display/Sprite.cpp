/*
 * Holds an ordered list of children and carries drawing, hit testing, bounds, disposal and stage
 * events down to them. The sprite owns its children, while a child has only a plain pointer back,
 * which must be cleared when it leaves the list. Later children are drawn over earlier ones and
 * are therefore hit first. Adding or removing a child discards the recording of a flattened
 * sprite.
 */
#include "platform/display/Sprite.h"

#include "platform/display/render/Painter.h"

#include <stdexcept>

namespace vuzido {

Sprite::Sprite() = default;

Sprite::~Sprite() {
    orphanChildren();
}

void Sprite::addChildAt(Ref<DisplayObject> child, int index) {
    if (!child || isInside(*child)) {
        throw std::invalid_argument("a child must exist, and must not hold its parent");
    }
    const bool wasOnStage = child->onStage();
    // A move that leaves the child on the stage, or off it, as before is done directly and
    // announces nothing.
    if (Sprite* old = child->_parent; old && wasOnStage == onStage()) {
        std::erase(old->_children, child);
        if (old->_recording) {
            old->_recording->discard();
        }
    } else {
        child->removeFromParent();
    }

    child->_parent = this;
    // The index counts the list without the child. Moving A to 2 in A, B, C first leaves B, C and
    // then gives B, C, A.
    DisplayObject& added =
        **_children.insert(_children.begin() + std::clamp(index, 0, numChildren()), std::move(child));
    if (_recording) {
        _recording->discard();
    }
    if (!wasOnStage && onStage()) {
        added.announce(Event::ADDED_TO_STAGE);
    }
}

void Sprite::removeChild(DisplayObject& child, bool disposeOfIt) {
    const int index = getChildIndex(child);
    if (index < 0) {
        return;
    }
    // Keeps the child alive to the end of this method, even if the list held the last reference to
    // it.
    const auto removed = std::move(_children[static_cast<std::size_t>(index)]);
    _children.erase(_children.begin() + index);
    child._parent = nullptr;
    if (_recording) {
        _recording->discard();
    }
    // Asks this sprite, since the child has already lost its parent.
    if (onStage()) {
        child.announce(Event::REMOVED_FROM_STAGE);
    }
    if (disposeOfIt) {
        child.dispose();
    }
}

void Sprite::removeChildren(bool disposeOfThem) {
    // The list is read afresh each time round, because listeners may change it during a removal.
    while (!_children.empty()) {
        removeChild(*_children.back(), disposeOfThem);
    }
}

int Sprite::getChildIndex(const DisplayObject& child) const {
    int index = child._parent == this ? numChildren() - 1 : -1;
    while (index >= 0 && _children[static_cast<std::size_t>(index)].get() != &child) {
        --index;
    }
    return index;
}

void Sprite::flatten() {
    _recording = std::make_unique<Recording>();
}

void Sprite::unflatten() {
    _recording.reset();
}

void Sprite::dispose() {
    // Works on a copy, so a child that leaves the list while being disposed of does not upset the
    // loop.
    for (const auto& child : std::vector(_children)) {
        child->dispose();
    }
    DisplayObject::dispose();
}

Rect Sprite::boundsUnder(const Matrix& matrix) const {
    std::optional<Rect> all;
    for (const auto& child : _children) {
        // Measuring under the combined matrix avoids putting a box around a rotated box, which
        // would come out too large.
        const Rect one = child->boundsUnder(matrix * child->transform());
        all = all ? all->united(one) : one;
    }
    const Rect bounds = all.value_or(matrix.apply(Rect{}));
    return clipRect ? bounds.intersected(matrix.apply(*clipRect)) : bounds;
}

DisplayObject* Sprite::hitTest(Point local) {
    if (clipRect && !clipRect->contains(local)) {
        return nullptr;
    }
    for (auto next = _children.rbegin(); next != _children.rend(); ++next) {
        DisplayObject& child = **next;
        if (!child.visible || !child.touchable) {
            continue;
        }
        // A child scaled to nothing has no inverse and cannot be hit.
        if (const Matrix toSprite = child.transform(); toSprite.invertible()) {
            if (DisplayObject* hit = child.hitTest(toSprite.inverted().apply(local))) {
                return hit;
            }
        }
    }
    return nullptr;
}

void Sprite::draw(Painter& painter) {
    const auto content = [&] {
        // A mask takes precedence: while one is set the recording is not used. The clip rectangle
        // encloses either.
        if (mask) {
            painter.masked(*mask, [&] { drawChildren(painter); });
        } else if (_recording) {
            painter.recorded(*_recording, [&] { drawChildren(painter); });
        } else {
            drawChildren(painter);
        }
    };
    if (clipRect) {
        painter.clipped(*clipRect, content);
    } else {
        content();
    }
}

void Sprite::retire() {
    DisplayObject::retire();
    orphanChildren();
}

void Sprite::announce(std::string_view type) {
    // Children that a listener adds hear of the stage when they are added.
    const auto present = _children;
    dispatchEvent(type);
    for (const auto& child : present) {
        // A listener may have taken the child away since the copy was made; it is then skipped.
        if (child->_parent == this) {
            child->announce(type);
        }
    }
}

void Sprite::drawChildren(Painter& painter) {
    for (const auto& child : _children) {
        painter.draw(*child);
    }
}

void Sprite::orphanChildren() {
    // Children that others still hold outlive the sprite, and must not be left pointing at it.
    for (const auto& child : std::exchange(_children, {})) {
        child->_parent = nullptr;
    }
}

} // namespace vuzido
