/// A container. It owns its children and draws them in order, the last on top.
///
///     _title = add<Image>(Atlas::getTexture("logo"));   // makes a child and adds it
///
/// A child may be removed at any moment, also from inside its own callbacks (see Owner.h).
#pragma once

#include "platform/display/DisplayObject.h"

namespace vuzido {

class Recording;

class Sprite : public DisplayObject {
public:
    Sprite();
    ~Sprite() override;

    template <class T, class... Args>
    Ref<T> add(Args&&... args) {
        return addChild(make<T>(std::forward<Args>(args)...));
    }

    /// Puts the child on top, taking it from any parent that it has.
    template <class T>
    Ref<T> addChild(Ref<T> child) {
        addChildAt(child, numChildren());
        return child;
    }
    void addChildAt(Ref<DisplayObject> child, int index);

    /// Does nothing when `child` is not a child of this sprite.
    void removeChild(DisplayObject& child, bool disposeOfIt = false);
    void removeChildren(bool disposeOfThem = false);

    int numChildren() const { return static_cast<int>(_children.size()); }
    const std::vector<Ref<DisplayObject>>& children() const { return _children; }
    /// -1 when it is not a child.
    int getChildIndex(const DisplayObject& child) const;
    bool contains(const DisplayObject& object) const { return object.isInside(*this); }

    /// Only what lies inside this rectangle of the sprite's own space is drawn, touched and measured.
    std::optional<Rect> clipRect;
    /// The children show only where this object is opaque. It lies in the sprite's space, and is not on the tree.
    Ref<DisplayObject> mask;

    /// For static art: the children are drawn from a recording, which is made again only when the sprite moves or
    /// gains or loses a child. Other changes inside it do not show until unflatten() or another flatten().
    void flatten();
    void unflatten();

    void dispose() override;
    Rect boundsUnder(const Matrix& matrix) const override;
    DisplayObject* hitTest(Point local) override;
    void draw(Painter& painter) override;

protected:
    void retire() override;
    void announce(std::string_view type) override;

private:
    void drawChildren(Painter& painter);
    void orphanChildren();

    std::vector<Ref<DisplayObject>> _children;
    std::unique_ptr<Recording> _recording;
};

} // namespace vuzido
