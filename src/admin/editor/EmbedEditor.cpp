/*
 * Turns a cell's code into a picture: an empty code leaves the target blank, a palette code shows
 * the first texture of its clip, and any other code becomes a letter on a disc. The textures come
 * from the shared asset manager, into which load queues the atlas. No state is kept here, so a
 * changed cell has to be built again.
 */
#include "admin/editor/EmbedEditor.h"

#include "admin/editor/ConstantesEditor.h"
#include "admin/widgets/SpriteUtils.h"
#include "admin/widgets/Theme.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Strings.h"

namespace vuzido::admin::EmbedEditor {

namespace {

using ConstantesEditor::CELL_SIZE;

constexpr double LETTER_SIZE = 18;

AssetManager& atlas() {
    return Runtime::service<AssetManager>();
}

/// Blanks get a sign, so that the cell that holds one can be found.
std::string letterOf(char32_t code) {
    switch (code) {
    case U' ': return "\u2423";
    case U'\t': return "\u21E5";
    case U'\n': return "\u21B5";
    default: return code < U' ' ? "?" : encodeUtf8(std::u32string(1, code));
    }
}

void addLetter(Sprite& target, char32_t code) {
    const Rect cell{0, 0, CELL_SIZE, CELL_SIZE};
    target.add<Shape>()->drawCircle(cell.center(), CELL_SIZE / 2 - 3,
                                    {.fill = Color::of(Theme::MUTED), .line = Color::of(WHITE, 0.7), .lineWidth = 1.5});
    Theme::addLabel(target, cell, letterOf(code), Theme::boldFormat(LETTER_SIZE, WHITE, HAlign::Center));
}

} // namespace

void load(const Owner& owner, Callback onLoaded, std::function<void(const std::string&)> onFailure) {
    // Both handlers are connected before the queue starts, so that an outcome reported at once
    // still reaches them.
    atlas().loaded.connect(owner, std::move(onLoaded));
    atlas().failed.connect(owner, std::move(onFailure));
    atlas().enqueueAtlas("common", "atlas/common/HD/common.png", "atlas/common/HD/common.xml");
    atlas().loadQueue();
}

void buildBubble(Sprite& target, char32_t code) {
    SpriteUtils::clear(target);
    if (code == BubbleType::EMPTY)
        return;
    const auto known = std::find_if(PALETTE.begin(), PALETTE.end(),
                                    [code](const auto& one) { return static_cast<char32_t>(one.code) == code; });
    // A code outside the palette and a palette code whose clip yields no textures both give an
    // empty list, so both fall back to the letter.
    const auto frames = known != PALETTE.end() ? atlas().getTextures(known->clip) : std::vector<Texture>();
    if (frames.empty())
        addLetter(target, code);
    else
        target.add<Image>(frames.front())->setSize(CELL_SIZE, CELL_SIZE);
}

} // namespace vuzido::admin::EmbedEditor
