/*
 * Walks the display tree from the stage down and gathers the objects that a predicate accepts. The
 * text search is one such predicate, and the typed lookups in the header build on the same walk.
 */
#include "driver/StageQuery.h"

#include "platform/display/text/TextField.h"
#include "platform/runtime/Strings.h"

namespace vuzido::StageQuery {

namespace {

void collect(DisplayObject& object, const std::function<bool(DisplayObject&)>& matches,
             std::vector<DisplayObject*>& found) {
    // A hidden parent hides its whole subtree, so nothing below it is visited.
    if (!object.visible) {
        return;
    }
    if (const auto* sprite = dynamic_cast<Sprite*>(&object)) {
        // Later children are drawn over earlier ones, and children over their parent. Hence the
        // reverse order, with the object itself added last.
        for (auto child = sprite->children().rbegin(); child != sprite->children().rend(); ++child) {
            collect(**child, matches, found);
        }
    }
    if (matches(object)) {
        found.push_back(&object);
    }
}

} // namespace

std::vector<DisplayObject*> all(const std::function<bool(DisplayObject&)>& matches) {
    std::vector<DisplayObject*> found;
    collect(Stage::getInstance(), matches, found);
    return found;
}

std::vector<DisplayObject*> texts(std::string_view part) {
    return all([part](DisplayObject& object) {
        const auto* field = dynamic_cast<TextField*>(&object);
        return field && contains(field->text(), part);
    });
}

} // namespace vuzido::StageQuery
