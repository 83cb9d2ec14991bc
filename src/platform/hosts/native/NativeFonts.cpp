/*
 * Finds fonts with fontconfig, shapes text with HarfBuzz and draws the glyphs with FreeType.
 * shape() cuts a text into segments of one face each, shapes them and lines them up in a run whose
 * lengths are in ems, so one run can be drawn at several sizes. Drawing renders each glyph of a
 * range into its own piece and blends the pieces into one premultiplied bitmap. Runs point at
 * faces that the font object opens on demand and keeps until it is destroyed, so they must not be
 * drawn after it.
 */
#include "platform/hosts/native/NativeFonts.h"

#include "platform/runtime/Strings.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <tuple>

namespace vuzido {

namespace {

// FreeType counts sizes and positions in 64ths of a pixel.
constexpr double FIXED_POINT = 64;

/// One of the machine's faces, open both for shaping and for drawing.
struct Face {
    // Takes over both handles and frees them in the destructor, which is why a face cannot be
    // copied. At least one unit an em keeps later divisions from dividing by zero.
    Face(FT_Face drawn, hb_font_t* shaped)
        : ft(drawn), hb(shaped), unitsPerEm(std::max(hb_face_get_upem(hb_font_get_face(shaped)), 1U)) {}
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() {
        hb_font_destroy(hb);
        FT_Done_Face(ft);
    }

    FT_Face ft;
    hb_font_t* hb;
    double unitsPerEm;
};

/// A glyph of a shaped run. Lengths are in ems, from the left end of the run on its baseline.
struct Placed {
    const Face* face;
    unsigned glyph;
    // Index into the whole shaped text, not into the segment; draw() selects by it.
    std::size_t character;
    // Counted from the segment's left end until shape() shifts it to the run's.
    double pen;
    double dx, dy;
};

/// Characters of one face, shaped together.
struct Segment {
    std::vector<Placed> glyphs;
    double width = 0;
};

bool isPictograph(char32_t character) {
    constexpr char32_t PICTOGRAPHS = 0x1F000;
    return character >= PICTOGRAPHS;
}

/// A reader's character that asks to look like a pictograph: a keycap, or a sign followed by the emoji selector. The
/// plain faces have its first character, but only a colour face draws the whole.
bool shownAsPictograph(std::u32string_view character) {
    // The digit 1 followed by U+FE0F and U+20E3 is a keycap and counts, while the digit alone does
    // not.
    constexpr char32_t KEYCAP = 0x20E3, EMOJI_SELECTOR = 0xFE0F;
    return isPictograph(character.front()) || character.find(KEYCAP) != std::u32string_view::npos ||
           character.find(EMOJI_SELECTOR) != std::u32string_view::npos;
}

/// Pixels of one glyph, premultiplied, before they join the others.
struct Piece {
    int left, top, width, height;
    std::vector<std::uint8_t> pixels;
};

/// A colour bitmap at `scale` times its size: each pixel the mean of those it covers.
Piece scaledColour(const FT_Bitmap& bitmap, double scale, double left, double top) {
    // The corner is rounded down to a whole pixel and the size up: 136 pixels at scale 0.25 become
    // 34, and no side falls below 1.
    Piece piece{static_cast<int>(std::floor(left)),
                static_cast<int>(std::floor(top)),
                std::max(1, static_cast<int>(std::ceil(bitmap.width * scale))),
                std::max(1, static_cast<int>(std::ceil(bitmap.rows * scale))),
                {}};
    piece.pixels.resize(static_cast<std::size_t>(piece.width * piece.height) * 4);
    // The source pixels under one target pixel, end excluded. At scale 0.25 target 3 takes 12 to
    // 15; at scale 2 it takes pixel 1 alone. The range is never empty, so the mean below has
    // something to divide by.
    const auto sourceRange = [scale](int target, unsigned limit) {
        const auto from = std::min(static_cast<unsigned>(target / scale), limit - 1);
        return std::pair{from, std::clamp(static_cast<unsigned>(std::ceil((target + 1) / scale)), from + 1, limit)};
    };
    for (int y = 0; y < piece.height; ++y) {
        const auto [top0, bottom] = sourceRange(y, bitmap.rows);
        for (int x = 0; x < piece.width; ++x) {
            const auto [left0, right] = sourceRange(x, bitmap.width);
            std::array<unsigned, 4> sum{};
            for (unsigned sy = top0; sy < bottom; ++sy) {
                const std::uint8_t* row = bitmap.buffer + static_cast<std::ptrdiff_t>(sy) * bitmap.pitch;
                for (unsigned sx = left0; sx < right; ++sx) {
                    // Blue, green, red, alpha.
                    sum[0] += row[sx * 4 + 2];
                    sum[1] += row[sx * 4 + 1];
                    sum[2] += row[sx * 4];
                    sum[3] += row[sx * 4 + 3];
                }
            }
            // FreeType's colour bitmaps are already premultiplied, so a plain mean is right
            // without weighing by alpha.
            const unsigned count = (bottom - top0) * (right - left0);
            for (std::size_t c = 0; c < 4; ++c) {
                piece.pixels[static_cast<std::size_t>(y * piece.width + x) * 4 + c] =
                    static_cast<std::uint8_t>(sum[c] / count);
            }
        }
    }
    return piece;
}

// Tints a grey bitmap, in which each byte says how much of the pixel the glyph covers. The amount
// becomes the alpha and scales the ink: ink 200 at amount 128 gives 100.
Piece coverage(const FT_Bitmap& bitmap, int left, int top, std::uint32_t rgb) {
    Piece piece{left, top, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), {}};
    piece.pixels.resize(static_cast<std::size_t>(piece.width * piece.height) * 4);
    const std::array<unsigned, 3> ink{rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF};
    for (int y = 0; y < piece.height; ++y) {
        for (int x = 0; x < piece.width; ++x) {
            const unsigned amount = bitmap.buffer[y * bitmap.pitch + x];
            std::uint8_t* pixel = &piece.pixels[static_cast<std::size_t>(y * piece.width + x) * 4];
            for (std::size_t c = 0; c < 3; ++c) {
                pixel[c] = static_cast<std::uint8_t>((ink[c] * amount + 127) / 255);
            }
            pixel[3] = static_cast<std::uint8_t>(amount);
        }
    }
    return piece;
}

/// One glyph with its pen at `origin`, in pixels; nothing for a glyph without ink.
std::optional<Piece> drawGlyph(const Face& face, unsigned glyph, double size, Point origin, std::uint32_t rgb) {
    FT_Face ft = face.ft;
    double scale = 1;
    if (FT_IS_SCALABLE(ft)) {
        // At 72 dots an inch a point is a pixel, so size 12.5 is passed as 800.
        FT_Set_Char_Size(ft, 0, static_cast<FT_F26Dot6>(std::lround(size * FIXED_POINT)), 72, 72);
    } else if (ft->num_fixed_sizes > 0) {
        // Colour emoji come as pictures of one size, to be scaled.
        FT_Select_Size(ft, 0);
        // The strike's size is in 64ths too: one of 128 pixels reads 8192, so size 32 gives 32 *
        // 64 / 8192 = 0.25.
        scale = size * FIXED_POINT / static_cast<double>(std::max<FT_Pos>(ft->available_sizes[0].y_ppem, 1));
    }
    // Bitmaps sit on whole pixels, so the fraction moves the outline instead: x = 10.25 gives
    // pixel 10 and a shift of 16. The vertical shift is negated because FreeType's y axis points
    // up.
    const Point pixel{std::floor(origin.x), std::floor(origin.y)};
    FT_Vector shift{std::lround((origin.x - pixel.x) * FIXED_POINT), -std::lround((origin.y - pixel.y) * FIXED_POINT)};
    // The transform stays on the shared face, so it has to be set or cleared for every glyph. A
    // scaled picture gets none, as its fraction enters through the position passed to
    // scaledColour().
    FT_Set_Transform(ft, nullptr, scale == 1 ? &shift : nullptr);
    if (FT_Load_Glyph(ft, glyph, FT_LOAD_COLOR) != 0 || FT_Render_Glyph(ft->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        return std::nullopt;
    }
    const FT_GlyphSlot slot = ft->glyph;
    // A space, for instance, loads well but has no pixels.
    if (slot->bitmap.width == 0 || slot->bitmap.rows == 0) {
        return std::nullopt;
    }
    if (slot->bitmap.pixel_mode == FT_PIXEL_MODE_BGRA) {
        // The bearings belong to the unscaled strike, so they shrink with it. bitmap_top is the
        // distance from the baseline up to the top row, hence the minus.
        return scaledColour(slot->bitmap, scale, origin.x + slot->bitmap_left * scale,
                            origin.y - slot->bitmap_top * scale);
    }
    // coverage() reads one byte a pixel, so bitmaps packed in another way are left out.
    if (slot->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
        return std::nullopt;
    }
    return coverage(slot->bitmap, static_cast<int>(pixel.x) + slot->bitmap_left,
                    static_cast<int>(pixel.y) - slot->bitmap_top, rgb);
}

class NativeRun final : public ShapedRun {
public:
    void draw(std::size_t first, std::size_t end, double size, Point origin, std::uint32_t rgb,
              PlacedBitmap& ink) const override {
        // The leftmost pen in the range lands on `origin`, whatever the order of the glyphs; in
        // right-to-left text that is usually not the first character's. If nothing matches, the
        // infinity is never used.
        double left = std::numeric_limits<double>::infinity();
        for (const Placed& placed : glyphs) {
            left = placed.character >= first && placed.character < end ? std::min(left, placed.pen) : left;
        }
        std::vector<Piece> pieces;
        for (const Placed& placed : glyphs) {
            if (placed.character >= first && placed.character < end) {
                // Ems become pixels here. The vertical offset changes sign because HarfBuzz counts
                // upwards and the bitmap downwards.
                const Point at = origin + Point{placed.pen - left + placed.dx, -placed.dy} * size;
                if (auto piece = drawGlyph(*placed.face, placed.glyph, size, at, rgb)) {
                    pieces.push_back(std::move(*piece));
                }
            }
        }
        join(pieces, ink);
    }

    std::vector<Placed> glyphs;

private:
    static void join(const std::vector<Piece>& pieces, PlacedBitmap& ink) {
        // Clears what an earlier drawing left, so a range without ink yields an empty bitmap.
        ink = {};
        if (pieces.empty()) {
            return;
        }
        // The box starts as the first piece's corner, and the loop widens it until it holds all
        // the pieces.
        int right = pieces.front().left, bottom = pieces.front().top;
        ink.left = right;
        ink.top = bottom;
        for (const Piece& piece : pieces) {
            ink.left = std::min(ink.left, piece.left);
            ink.top = std::min(ink.top, piece.top);
            right = std::max(right, piece.left + piece.width);
            bottom = std::max(bottom, piece.top + piece.height);
        }
        Bitmap& all = ink.bitmap;
        all = {right - ink.left, bottom - ink.top, {}};
        all.pixels.resize(static_cast<std::size_t>(all.width * all.height) * 4);
        for (const Piece& piece : pieces) {
            for (int y = 0; y < piece.height; ++y) {
                for (int x = 0; x < piece.width; ++x) {
                    const std::uint8_t* from = &piece.pixels[static_cast<std::size_t>(y * piece.width + x) * 4];
                    std::uint8_t* to = &all.pixels[static_cast<std::size_t>((piece.top - ink.top + y) * all.width +
                                                                            piece.left - ink.left + x) *
                                                   4];
                    // Pieces may overlap, as a mark does its letter, so each is laid over the
                    // earlier ones: 100 at alpha 128 over 200 gives 100 + (200 * 127 + 127) / 255
                    // = 200. A clear pixel changes nothing and is skipped.
                    for (std::size_t c = 0; from[3] > 0 && c < 4; ++c) {
                        to[c] = static_cast<std::uint8_t>(from[c] + (to[c] * (255U - from[3]) + 127) / 255);
                    }
                }
            }
        }
    }
};

// Holds the two orders of preference, the faces opened so far and the face chosen for each kind of
// character. The caches only grow, which keeps the face pointers in runs and in `_chosen` valid
// until destruction.
class MachineFonts final : public SystemFonts {
public:
    MachineFonts() {
        FT_Init_FreeType(&_library);
        FcInit();
        for (const bool bold : {false, true}) {
            FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
            FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
            // Fontconfig needs both substitutions before sorting, so that the user's rules and the
            // default values take part in the order.
            FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
            FcDefaultSubstitute(pattern);
            FcResult result = FcResultNoMatch;
            // The first FcFalse keeps fonts that add no new characters. That matters for colour
            // faces, whose characters an earlier plain face may already have.
            _sorted[bold ? 1 : 0] = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
            FcPatternDestroy(pattern);
        }
    }

    MachineFonts(const MachineFonts&) = delete;
    MachineFonts& operator=(const MachineFonts&) = delete;

    ~MachineFonts() override {
        // Faces must be closed while their library still lives, so they cannot be left to the
        // members' own destruction.
        _faces.clear();
        for (FcFontSet* set : _sorted) {
            if (set) {
                FcFontSetDestroy(set);
            }
        }
        FT_Done_FreeType(_library);
        FcFini();
    }

    // Asks for the regular weight only, and fills the same cache that shape() reads.
    bool has(char32_t character) override { return faceFor({&character, 1}, false) != nullptr; }

    std::shared_ptr<const ShapedRun> shape(std::u32string_view characters, bool bold, bool rightToLeft) override {
        auto run = std::make_shared<NativeRun>();
        // One entry per character; those that get no glyph of their own keep an advance of 0.
        run->advances.assign(characters.size(), 0);
        run->rightToLeft = rightToLeft;
        // A reader's character is shaped whole, by the face of its first: a letter with its marks, a family of
        // pictographs with the joiners between them.
        const std::vector<bool> starts = characterStarts(characters);
        // `starts` needs a true entry one past the last character, since that is what stops this
        // loop at the end of the text.
        const auto characterEnd = [&](std::size_t first) {
            std::size_t end = first + 1;
            while (!starts[end]) {
                ++end;
            }
            return end;
        };
        const auto character = [&](std::size_t first) { return characters.substr(first, characterEnd(first) - first); };
        std::vector<Segment> segments;
        for (std::size_t first = 0; first < characters.size();) {
            const Face* face = faceFor(character(first), bold);
            std::size_t end = characterEnd(first);
            // A segment runs on while the next character would choose the same face, or while the
            // current face has it too and it is no pictograph. A space or comma that prefers
            // another font thus does not cut a word's surroundings apart, and kerning and
            // ligatures, which work only within a segment, survive.
            while (end < characters.size() &&
                   (!face || faceFor(character(end), bold) == face ||
                    (!shownAsPictograph(character(end)) && FT_Get_Char_Index(face->ft, characters[end]) != 0))) {
                end = characterEnd(end);
            }
            if (face) {
                segments.push_back(shapeSegment(*face, characters, first, end, rightToLeft, run->advances));
            }
            first = end;
        }
        if (run->rightToLeft) {
            // Segments were gathered in reading order but are laid out from the left. The glyphs
            // inside each already come from HarfBuzz in visual order and must not be turned again.
            std::reverse(segments.begin(), segments.end());
        }
        double pen = 0;
        for (Segment& segment : segments) {
            for (Placed& placed : segment.glyphs) {
                // After a segment 2 ems wide, a pen at 0.5 in the next one moves to 2.5.
                placed.pen += pen;
                run->glyphs.push_back(placed);
            }
            pen += segment.width;
        }
        return run;
    }

private:
    static Segment shapeSegment(const Face& face, std::u32string_view characters, std::size_t first, std::size_t end,
                                bool rightToLeft, std::vector<double>& advances) {
        hb_buffer_t* buffer = hb_buffer_create();
        // The whole text is passed and only the range shaped, so letters at its edges can join
        // according to their neighbours, and clusters count from the start of the text.
        hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(characters.data()),
                            static_cast<int>(characters.size()), static_cast<unsigned>(first),
                            static_cast<int>(end - first));
        hb_buffer_guess_segment_properties(buffer);
        // Set after the guess, which fills in script and language but would also derive a
        // direction from the script; the caller's choice has to win.
        hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_shape(face.hb, buffer, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
        Segment segment;
        for (unsigned i = 0; i < count; ++i) {
            const double em = face.unitsPerEm;
            // HarfBuzz names the first character that a glyph stands for. A ligature of two
            // letters gives its whole advance to the first and leaves the second 0, while several
            // glyphs of one character add up.
            const std::size_t character = std::min<std::size_t>(infos[i].cluster, characters.size() - 1);
            segment.glyphs.push_back({&face, infos[i].codepoint, character, segment.width, positions[i].x_offset / em,
                                      positions[i].y_offset / em});
            // Positions are in font units, as no scale was set: 1024 of 2048 units an em make 0.5.
            segment.width += positions[i].x_advance / em;
            advances[character] += positions[i].x_advance / em;
        }
        // The glyph infos and positions lie inside the buffer, so it may go only after they have
        // been read.
        hb_buffer_destroy(buffer);
        return segment;
    }

    /// The first face in the order of preference that has the reader's character's first; for one shown as a
    /// pictograph, the first in colour.
    const Face* faceFor(std::u32string_view character, bool bold) {
        const char32_t lead = character.front();
        const bool pictograph = shownAsPictograph(character);
        // A null result is remembered as well, so a character that no font has is searched for
        // only once.
        const auto [known, isNew] = _chosen.try_emplace({lead, bold, pictograph}, nullptr);
        if (isNew) {
            known->second = pictograph ? firstWith(lead, bold, true) : nullptr;
            // A pictograph without a colour face falls back to the first plain face that has its
            // lead character.
            known->second = known->second ? known->second : firstWith(lead, bold, false);
        }
        return known->second;
    }

    const Face* firstWith(char32_t character, bool bold, bool inColour) {
        FcFontSet* sorted = _sorted[bold ? 1 : 0];
        // The list is in order of preference, so the first hit wins. If sorting gave no list,
        // nothing is found.
        for (int i = 0; sorted && i < sorted->nfont; ++i) {
            FcPattern* font = sorted->fonts[i];
            FcCharSet* characters = nullptr;
            FcChar8* file = nullptr;
            FcBool colour = FcFalse;
            int index = 0;
            if (inColour && (FcPatternGetBool(font, FC_COLOR, 0, &colour) != FcResultMatch || !colour)) {
                continue;
            }
            // The character set and the file name still belong to the pattern, so neither is freed
            // here.
            if (FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) == FcResultMatch &&
                FcCharSetHasChar(characters, character) &&
                FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch) {
                FcPatternGetInteger(font, FC_INDEX, 0, &index);
                // A font that cannot be opened is passed over in favour of the next one.
                if (const Face* face = open(reinterpret_cast<const char*>(file), index)) {
                    return face;
                }
            }
        }
        return nullptr;
    }

    const Face* open(const std::string& file, int index) {
        // The reference is to the map's own slot. A failed opening leaves it null, so the next
        // request tries the file again.
        auto& face = _faces[{file, index}];
        if (!face) {
            FT_Face ft = nullptr;
            if (FT_New_Face(_library, file.c_str(), index, &ft) != 0) {
                return nullptr;
            }
            hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
            hb_face_t* shapes = hb_face_create(blob, static_cast<unsigned>(index));
            face = std::make_unique<Face>(ft, hb_font_create(shapes));
            // The font holds its own reference to the face, and the face one to the blob, so
            // dropping these two leaves both alive until the font is destroyed.
            hb_face_destroy(shapes);
            hb_blob_destroy(blob);
        }
        return face.get();
    }

    FT_Library _library = nullptr;
    // Index 0 holds the regular order and index 1 the bold one.
    std::array<FcFontSet*, 2> _sorted{};
    // The index is part of the key because one font file may contain several faces.
    std::map<std::pair<std::string, int>, std::unique_ptr<Face>> _faces;
    /// By first character, weight, and whether it is shown as a pictograph.
    std::map<std::tuple<char32_t, bool, bool>, const Face*> _chosen;
};

} // namespace

SystemFonts& nativeFonts() {
    // Created at the first call and shared by all callers, so fonts are listed once and opened
    // faces are reused.
    static MachineFonts fonts;
    return fonts;
}

} // namespace vuzido
