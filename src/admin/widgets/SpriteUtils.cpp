/*
 * Builds plain rectangles, empties sprites and turns touches into clicks, with no state kept
 * between calls.
 */
#include "admin/widgets/SpriteUtils.h"

#include "platform/display/Quad.h"

namespace vuzido::admin::SpriteUtils {

Ref<Sprite> makeRectangle(Rgb color, double width, double height, double opacity) {
    auto sprite = make<Sprite>();
    sprite->add<Quad>(width, height, color, opacity);
    return sprite;
}

void clear(Sprite& sprite) {
    // The list of children is read anew on each pass, because each removal changes it.
    while (sprite.numChildren() > 0)
        sprite.removeChild(*sprite.children().front());
}

void onClick(DisplayObject& target, const Owner& owner, Callback callback) {
    target.useHandCursor = true;
    target.onTouch(owner, [&target, callback = std::move(callback)](const TouchEvent& event) {
        // Movement is ignored, and a release outside the bounds does nothing, so sliding off
        // cancels the click.
        const Touch* release = event.getTouch(target, TouchPhase::Ended);
        if (release && target.globalBounds().contains(release->global))
            callback();
    });
}

} // namespace vuzido::admin::SpriteUtils
