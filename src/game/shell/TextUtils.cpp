/*
 * Builds the formats, filters and ready-made fields that give text its shared look. Fields pass
 * through inert(), which lets touches through to whatever lies beneath them. Font and frame sizes
 * are used as given, while blurs go through asw().
 */
#include "game/shell/TextUtils.h"

#include "game/data/Config.h"
#include "game/data/Debug.h"
#include "game/shell/ColorUtils.h"
#include "game/shell/ST.h"

namespace vuzido::TextUtils {

namespace {

constexpr Rgb TITLE_RIM = 0x5EBCFF;
constexpr double OUTLINE_STRENGTH = 50;

Ref<TextField> inert(Ref<TextField> field) {
    field->touchable = false;
    field->border = Debug::DEBUG_TEXTS;
    return field;
}

} // namespace

// One factor scales the blur, the strength and the bevel distance alike. Were asw() 0.5, the
// defaults 8, 50 and 4 would become 4, 25 and 2; with `applyScale` false they stay as they are.
TextFilters titleFilters(double blur, double strength, double bevelDistance, bool applyScale) {
    const double factor = applyScale ? asw() : 1;
    return {BevelFilter{.distance = bevelDistance * factor, .angle = -45, .highlightColor = TITLE_RIM},
            GlowFilter{.color = ColorUtils::TXT_BLUE, .blur = blur * factor, .strength = strength * factor}};
}

// Only the blur is scaled here; the strength is the same at any size, unlike in titleFilters().
GlowFilter outline(Rgb color, double blur) {
    return {.color = color, .blur = asw(blur), .strength = OUTLINE_STRENGTH};
}

TextFormat format(double size, Rgb color, TextFilters filters) {
    return {.font = Config::JANDAMANATEE_FONT,
            .size = size,
            .color = color,
            .shrinkToFit = true,
            .filters = std::move(filters)};
}

Ref<TextField> title(std::string_view label, double width, double height, double size, TextFilters filters) {
    return inert(make<TextField>(width, height, label, format(size, WHITE, std::move(filters))));
}

Ref<TextField> textRenderer(double width, double height, std::string_view label, std::string fontName, double size,
                            Rgb color) {
    return inert(make<TextField>(
        width, height, label,
        TextFormat{.font = std::move(fontName), .size = size, .color = color, .shrinkToFit = true, .html = true}));
}

} // namespace vuzido::TextUtils
