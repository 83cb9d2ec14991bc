/*
 * Sets up a tool once it reaches the stage, and moves the keyboard focus between its text inputs.
 * The constructor only registers two listeners; the stage size, the ground colour, the title bar
 * and `start` follow from the first. The order of the inputs is worked out anew at each Tab, so
 * inputs that come, go or hide need no registration.
 */
#include "admin/widgets/Tool.h"

#include "admin/widgets/Theme.h"
#include "game/data/Config.h"
#include "platform/display/Stage.h"
#include "platform/display/controls/TextInput.h"

namespace vuzido::admin {

namespace {

constexpr Rect BRAND{16, 0, 160, Theme::TITLE_BAR_HEIGHT};
constexpr Rgb BRAND_COLOR = 0xFFD23F;
constexpr double BRAND_SIZE = 22;
constexpr double TITLE_SIZE = 16;

// Walks depth first in child order, which becomes the Tab order. A hidden sprite leaves out
// everything inside it, and an input is not searched for further inputs.
void collectInputs(const Sprite& parent, std::vector<TextInput*>& inputs) {
    for (const auto& child : parent.children()) {
        if (!child->visible)
            continue;
        if (auto* input = dynamic_cast<TextInput*>(child.get()))
            inputs.push_back(input);
        else if (const auto* sprite = dynamic_cast<const Sprite*>(child.get()))
            collectInputs(*sprite, inputs);
    }
}

} // namespace

Tool::Tool(std::string title, Point size) {
    // `start` is pure virtual, so it cannot be called from this constructor, where the derived
    // part does not exist yet.
    addEventListener(Event::ADDED_TO_STAGE, *this, [this, title = std::move(title), size] {
        Stage& stage = Stage::getInstance();
        stage.setStageSize(size.x, size.y);
        stage.color = Theme::GROUND;
        addTitleBar(title, size.x);
        start();
    });
    addEventListener<KeyboardEvent>(KeyboardEvent::KEY_DOWN, *this, [this](const KeyboardEvent& key) {
        if (key.keyCode == Key::TAB)
            moveFocus(key.shift);
    });
}

void Tool::addTitleBar(std::string_view title, double width) {
    add<Quad>(width, Theme::TITLE_BAR_HEIGHT, Theme::NAVY);
    TextFormat brand = Theme::format(BRAND_SIZE, BRAND_COLOR);
    brand.font = Config::JANDAMANATEE_FONT;
    Theme::addLabel(*this, BRAND, "Vuzido Gallant", brand);
    Theme::addLabel(*this, {BRAND.right(), 1, BRAND.width, BRAND.height}, title, Theme::format(TITLE_SIZE, WHITE));
}

void Tool::moveFocus(bool backwards) {
    std::vector<TextInput*> inputs;
    collectInputs(*this, inputs);
    // With the list reversed, the input after the focused one is the one before it on screen, so
    // the search below serves both directions.
    if (backwards)
        std::reverse(inputs.begin(), inputs.end());
    const auto focused = std::find(inputs.begin(), inputs.end(), Stage::getInstance().focus());
    // Tab does nothing unless one of these inputs has the focus. This also covers an empty list,
    // which has no front to wrap to.
    if (focused == inputs.end())
        return;
    // After the last of three inputs comes the first.
    TextInput& next = *(focused + 1 == inputs.end() ? inputs.front() : focused[1]);
    next.setFocus();
    // As in a browser, a text area keeps its caret: typing must not replace all that it holds.
    if (!next.multiline())
        next.selectAll();
}

} // namespace vuzido::admin
