/*
 * Builds the inputs, lists and captions of the tools at a given frame. An input's ground and a
 * control's caption are added to the parent and not to the control, so moving or hiding the
 * control alone leaves them where they are.
 */
#include "admin/widgets/Fields.h"

#include "platform/display/Stage.h"

namespace vuzido::admin::Fields {

namespace {

constexpr double CORNER = 4;
constexpr double PADDING = 7;
constexpr double CAPTION_LINE = 1.6;
constexpr ShapeStyle RESTING{.fill = Color::of(Theme::FIELD), .line = Color::of(Theme::BORDER), .lineWidth = 1};
constexpr ShapeStyle FOCUSED{.fill = Color::of(WHITE), .line = Color::of(Theme::BLUE), .lineWidth = 2};

} // namespace

Ref<TextInput> addInput(Sprite& parent, const Rect& frame, TextInputOptions options, double fontSize) {
    const auto ground = parent.add<Shape>();
    // Holds its own copies of the ground and the frame, since the focus listeners run long after
    // this call has returned.
    const auto drawGround = [ground, frame](const ShapeStyle& style) {
        ground->clear();
        // Inset by half the line, 0.5 at rest and 1 with the focus, so that the thicker border
        // stays within the frame too.
        ground->drawRoundRect(frame.inflated(-style.lineWidth / 2), CORNER, style);
    };
    drawGround(RESTING);

    // Replaces whatever padding the caller passed.
    options.padding = PADDING;
    auto input = parent.add<TextInput>(frame.width, frame.height, Theme::format(fontSize), options);
    input->setPosition(frame.topLeft());
    input->addEventListener(Stage::FOCUS_IN, *input, [drawGround] { drawGround(FOCUSED); });
    input->addEventListener(Stage::FOCUS_OUT, *input, [drawGround] { drawGround(RESTING); });
    return input;
}

Ref<ComboBox> addList(Sprite& parent, const Rect& frame, std::span<const std::string_view> labels) {
    std::vector<ComboBox::Item> items;
    for (const std::string_view label : labels)
        items.push_back({std::string(label), static_cast<int>(items.size())});

    auto list = parent.add<ComboBox>(frame.width, frame.height, Theme::format());
    list->setPosition(frame.topLeft());
    list->setItems(std::move(items));
    return list;
}

// Call it once the control has its parent and its final position, as both are read here. At a font
// size of 10 the caption is 16 high and ends where the control begins.
void addCaption(DisplayObject& control, std::string_view name, double fontSize) {
    control.name = name;
    const double height = CAPTION_LINE * fontSize;
    Theme::addLabel(*control.parent(), {control.x, control.y - height, control.width(), height}, control.name + " : ",
                    Theme::format(fontSize, Theme::MUTED));
}

} // namespace vuzido::admin::Fields
