/*
 * Shapes text with HarfBuzz and writes its glyphs as one SVG path, so that the picture no longer
 * depends on the font. `outline` measures the whole line first, derives scale and starting point
 * from that, then sends each glyph through a `Pen` that maps font units to the picture.
 * `latinSubset` instead cuts the font file itself down to a fixed set of characters.
 */
#include "bake/svg/Typeface.h"

#include <fmt/core.h>
#include <hb-subset.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace vuzido::bake {
namespace {

// Text too wide for its room is first narrowed alone, down to this share of its normal width.
// Beyond that its height shrinks as well, so the letters keep this proportion: squeezed to 0.68,
// they are 0.8 as high.
constexpr double NARROWEST = 0.85;
constexpr std::pair<hb_codepoint_t, hb_codepoint_t> LATIN[] = {
    {0x20, 0x17F}, {0x2010, 0x2027}, {0x20AC, 0x20AC}, {0x2122, 0x2122}};

using Blob = Handle<hb_blob_t, hb_blob_destroy>;
using Face = Handle<hb_face_t, hb_face_destroy>;

/// Takes a glyph's points from font units to the picture, and writes them down.
struct Pen {
    const Lettering& lettering;
    double scaleX, scaleY, left, middle;
    std::string path = {};

    void write(char command, std::initializer_list<std::pair<float, float>> points) {
        path += command;
        for (const auto& [glyphX, glyphY] : points) {
            // Font units count upwards and the picture downwards, hence the subtraction. It puts
            // half the capital height at y 0, so capitals are centred on the lettering's `y`.
            double x = left + glyphX * scaleX, y = (middle - glyphY) * scaleY;
            if (const double arc = lettering.arc; arc != 0) {
                // Wraps the line around a circle whose centre lies `arc` below it. With arc 100, a
                // point at x 50 moves to about 47.9 and sinks by 12.2; with arc -100 it rises as
                // much. Only the given points are bent, so straight strokes stay straight.
                const double angle = x / arc, radius = arc - y;
                x = radius * std::sin(angle);
                y = arc - radius * std::cos(angle);
            }
            path += fmt::format("{:.2f} {:.2f} ", lettering.x + x, lettering.y + y);
        }
    }
};

Handle<hb_draw_funcs_t, hb_draw_funcs_destroy> penFunctions() {
    Handle<hb_draw_funcs_t, hb_draw_funcs_destroy> functions(hb_draw_funcs_create());
    hb_draw_funcs_set_move_to_func(
        functions.get(),
        [](auto*, void* pen, auto*, float x, float y, void*) {
            static_cast<Pen*>(pen)->write('M', {{x, y}});
        },
        nullptr, nullptr);
    hb_draw_funcs_set_line_to_func(
        functions.get(),
        [](auto*, void* pen, auto*, float x, float y, void*) {
            static_cast<Pen*>(pen)->write('L', {{x, y}});
        },
        nullptr, nullptr);
    // There is no callback for quadratic curves, because HarfBuzz then passes them on as cubic
    // ones.
    hb_draw_funcs_set_cubic_to_func(
        functions.get(),
        [](auto*, void* pen, auto*, float x1, float y1, float x2, float y2, float x, float y, void*) {
            static_cast<Pen*>(pen)->write('C', {{x1, y1}, {x2, y2}, {x, y}});
        },
        nullptr, nullptr);
    hb_draw_funcs_set_close_path_func(
        functions.get(), [](auto*, void* pen, auto*, void*) { static_cast<Pen*>(pen)->write('Z', {}); }, nullptr,
        nullptr);
    return functions;
}

// The height of the H above the baseline, in font units. A font without an H is measured by its
// glyph 0 instead.
double capitalHeight(hb_font_t* font) {
    hb_codepoint_t glyph = 0;
    hb_glyph_extents_t extents{};
    hb_font_get_nominal_glyph(font, 'H', &glyph);
    hb_font_get_glyph_extents(font, glyph, &extents);
    return extents.y_bearing;
}

} // namespace

Typeface::Typeface(const fs::path& file) {
    const Blob blob(hb_blob_create_from_file_or_fail(file.c_str()));
    if (!blob)
        throw std::runtime_error(fmt::format("{}: the font cannot be read", file.string()));
    // The font holds a reference to the face, and the face to the blob, so the local handles may
    // let go. An immutable font can be shared between threads.
    _font.reset(hb_font_create(Face(hb_face_create(blob.get(), 0)).get()));
    hb_font_make_immutable(_font.get());
}

std::string Typeface::outline(const Lettering& lettering) const {
    const Handle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_utf8(buffer.get(), lettering.text.c_str(), -1, 0, -1);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(_font.get(), buffer.get(), nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const std::span positions(hb_buffer_get_glyph_positions(buffer.get(), nullptr), count);

    const double scale = lettering.size / hb_face_get_upem(hb_font_get_face(_font.get()));
    // Starting one spacing below zero leaves gaps only between the glyphs: three advances of 10
    // with spacing 2 make 34.
    double width = -lettering.spacing;
    for (const hb_glyph_position_t& position : positions)
        width += position.x_advance * scale + lettering.spacing;
    // A `fit` of 0 sets no limit, and shorter text is never stretched. Room for 80 and a width of
    // 100 give 0.8.
    const double squeeze = lettering.fit > 0 && width > lettering.fit ? lettering.fit / width : 1;

    // An anchor of 0 starts the line at `x`, 0.5 centres it and 1 ends it there.
    Pen pen{lettering, scale * squeeze, scale * std::min(1.0, squeeze / NARROWEST), -width * squeeze * lettering.anchor,
            capitalHeight(_font.get()) / 2};
    const auto functions = penFunctions();
    for (unsigned index = 0; index < count; ++index) {
        // After shaping, `codepoint` holds a glyph index, and index 0 is the font's mark for a
        // missing character.
        if (glyphs[index].codepoint == 0)
            throw std::runtime_error(fmt::format("the font lacks a letter of \"{}\"", lettering.text));
        hb_font_get_glyph_shape(_font.get(), glyphs[index].codepoint, functions.get(), &pen);
        // The spacing is squeezed along with the advances; otherwise the line would outgrow the
        // width computed above.
        pen.left += positions[index].x_advance * pen.scaleX + lettering.spacing * squeeze;
    }
    return pen.path;
}

std::string Typeface::latinSubset() const {
    const Handle<hb_subset_input_t, hb_subset_input_destroy> input(hb_subset_input_create_or_fail());
    // The set belongs to `input` and is not released separately. Both ends of a range are
    // included.
    for (const auto& [first, last] : LATIN)
        hb_set_add_range(hb_subset_input_unicode_set(input.get()), first, last);
    hb_subset_input_set_flags(input.get(), HB_SUBSET_FLAGS_NO_HINTING);
    const Face subset(hb_subset_or_fail(hb_font_get_face(_font.get()), input.get()));
    if (!subset)
        throw std::runtime_error("a font cannot be subset");
    const Blob blob(hb_face_reference_blob(subset.get()));
    unsigned size = 0;
    const char* bytes = hb_blob_get_data(blob.get(), &size);
    // The bytes belong to the blob, which is released on return, so the string takes a copy. The
    // size is passed because font data contains zero bytes.
    return {bytes, size};
}

} // namespace vuzido::bake
