/*
 * Adds pictures, buttons and texts to a parent and positions objects by their bounds. Both align()
 * and centerAcross() come down to place(). Here ah() is the screen's width and aw() its height.
 */
#include "game/shell/Layout.h"

#include "game/data/Debug.h"
#include "game/shell/Atlas.h"

namespace vuzido::Layout {

Ref<Image> picture(Sprite& parent, std::string_view name, double multiplier) {
    auto image = parent.add<Image>(Atlas::getTexture(name));
    Scale::basedOnWidth(*image, multiplier);
    return image;
}

Ref<Button> button(Sprite& parent, std::string_view name, const Owner& owner, Callback onTriggered, double multiplier) {
    auto made = parent.add<Button>(Atlas::getTexture(name));
    Scale::basedOnWidth(*made, multiplier);
    made->onTriggered(owner, std::move(onTriggered));
    return made;
}

Ref<TextField> text(Sprite& parent, const Rect& frame, std::string_view text, TextFormat format) {
    auto field = parent.add<TextField>(frame.width, frame.height, text, std::move(format));
    field->setPosition(frame.topLeft());
    field->touchable = false;
    field->border = Debug::DEBUG_TEXTS;
    return field;
}

Ref<Image> backdrop(Sprite& parent, Texture texture) {
    auto image = parent.add<Image>(std::move(texture));
    // Without a texture there is no picture size to scale by.
    if (image->texture) {
        // The larger ratio covers both sides: a 500 by 400 picture on a 1000 by 600 screen takes
        // max(2, 1.5) = 2, and 200 of its 800 in height fall outside.
        image->setScale(std::max(ah() / image->width(), aw() / image->height()));
    }
    align(*image, Anchor::CENTER, ST::screen());
    return image;
}

Ref<Quad> veil(Sprite& parent, Rgb color, double alpha) {
    return parent.add<Quad>(ah(), aw(), color, alpha);
}

void place(DisplayObject& object, Anchor anchor, Point point) {
    // Adds the distance from the anchor's present place to the wanted one: an object at x 30 whose
    // centre is at 80 moves to x 50 to bring the centre to 100.
    object.setPosition(object.position() + point - anchor.of(object.bounds()));
}

void align(DisplayObject& object, Anchor anchor, const Rect& area, Point offset) {
    place(object, anchor, anchor.of(area) + offset);
}

void centerAcross(DisplayObject& object, double top) {
    place(object, Anchor::TOP, {ah() / 2, top});
}

void shrinkToWidth(DisplayObject& object, double maxWidth) {
    // The width is taken once, because changing scaleX changes what width() returns and would
    // spoil the second factor.
    if (const double width = object.width(); width > maxWidth) {
        object.scaleX *= maxWidth / width;
        object.scaleY *= maxWidth / width;
    }
}

} // namespace vuzido::Layout
