/*
 * Bakes one atlas into a page picture and its XML description. bakeAtlas asks the cache for both
 * as one entry; to make it, packAtlas calls tryToPack with ever lower densities until the textures
 * fit. Each try draws and trims the sprites, gives equal pictures one shared cell, packs the
 * cells, then pastes and describes every sprite. Sprites and drawings share an index, while a
 * sprite reaches its place on the page through its cell number.
 */
#include "bake/atlas/AtlasBaker.h"

#include "bake/atlas/Packer.h"
#include "bake/image/Codec.h"
#include "bake/support/Parallel.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

namespace vuzido::bake {
namespace {

/// Textures lie in cells on a grid, with their edge repeated all round, so that no mipmap in use mixes two of them.
struct Spacing {
    // The margin is added on each side of a picture; the grid is what cell sizes are rounded up
    // to.
    int margin, grid;
};
constexpr Spacing PNG_SPACING{4, 4};
/// A JPEG also smears within its blocks of 16.
constexpr Spacing JPEG_SPACING{16, 16};
constexpr int BLEED = 2;
/// A crowded atlas is drawn coarser, by these steps, before the baker gives up.
constexpr double COARSER[] = {1, 0.9, 0.8, 0.7, 0.6};

// The cell is an index into the list that assignCells returns, and so into the packed boxes.
struct Sprite {
    Box visible; ///< within its frame
    Image image;
    std::size_t cell = 0;
};

std::vector<Sprite> drawSprites(const std::vector<Drawing>& drawings, bool opaque, const Cache& cache) {
    std::vector<Sprite> sprites(drawings.size());
    inParallel(drawings.size(), [&](std::size_t index) {
        const Image frame = drawings[index].draw(cache);
        Sprite& sprite = sprites[index];
        // An opaque atlas keeps whole frames; otherwise the frame is cut to its visible box, which
        // describe() needs later to give the offset.
        sprite.visible = opaque ? Box{0, 0, frame.width, frame.height} : frame.visibleBox();
        sprite.image = frame.cropped(sprite.visible);
        sprite.image.bleed(BLEED);
    });
    return sprites;
}

/// One cell for each different picture.
std::vector<Box> assignCells(std::vector<Sprite>& sprites, Spacing spacing) {
    const auto padded = [&](int size) {
        // Rounds up to whole grid steps: 30 pixels in a PNG need 38 with margins and get 40; 100
        // in a JPEG need 132 and get 144.
        return (size + 2 * spacing.margin + spacing.grid - 1) / spacing.grid * spacing.grid;
    };
    std::vector<Box> cells;
    for (auto sprite = sprites.begin(); sprite != sprites.end(); ++sprite) {
        // Looks only among earlier sprites, so finding itself means the picture is new. Pictures
        // A, B, A get cells 0, 1, 0. The comparison is made after trimming, so frames that show
        // one picture at different offsets still share a cell.
        const auto twin =
            std::find_if(sprites.begin(), sprite, [&](const Sprite& other) { return other.image == sprite->image; });
        sprite->cell = twin == sprite ? cells.size() : twin->cell;
        if (twin == sprite)
            cells.push_back({0, 0, padded(sprite->image.width), padded(sprite->image.height)});
    }
    return cells;
}

void describe(pugi::xml_node atlas, const Drawing& drawing, const Box& visible, int x, int y) {
    pugi::xml_node texture = atlas.append_child("texture");
    const auto set = [&](const char* name, auto value) { texture.append_attribute(name) = value; };
    set("name", drawing.name.c_str());
    set("x", x);
    set("y", y);
    set("width", visible.width);
    set("height", visible.height);
    // Trimming always shrinks a side, so equal sizes mean a zero offset and the four attributes
    // can be left out.
    if (visible.width != drawing.pixelWidth() || visible.height != drawing.pixelHeight()) {
        set("offsetX", visible.x);
        set("offsetY", visible.y);
        set("frameWidth", drawing.pixelWidth());
        set("frameHeight", drawing.pixelHeight());
    }
    set("density", fmt::format("{}", drawing.trueDensity()).c_str());
}

/// The description, a zero byte and the picture: one entry of the cache.
std::optional<std::string> tryToPack(const AtlasPlan& plan, const std::string& pictureName,
                                     const std::vector<Drawing>& drawings, const Cache& cache) {
    const bool opaque = plan.format == Format::Jpeg;
    const Spacing spacing = opaque ? JPEG_SPACING : PNG_SPACING;
    std::vector<Sprite> sprites = drawSprites(drawings, opaque, cache);
    // An empty result means the cells do not fit, and packAtlas then tries a coarser density.
    const auto packing = pack(assignCells(sprites, spacing), LARGEST_SIDE);
    if (!packing)
        return std::nullopt;

    // At least one grid step a side, so the page has pixels even if the packing is empty.
    Image page(std::max(packing->width, spacing.grid), std::max(packing->height, spacing.grid));
    pugi::xml_document document;
    pugi::xml_node atlas = document.append_child("atlas");
    atlas.append_attribute("image") = pictureName.c_str();
    for (std::size_t index = 0; index < sprites.size(); ++index) {
        const Box& cell = packing->boxes[sprites[index].cell];
        const int x = cell.x + spacing.margin, y = cell.y + spacing.margin;
        // Twins paste the same pixels onto the same place, yet each gets its own entry with its
        // own name and offset.
        page.paste(sprites[index].image, x, y, spacing.margin);
        describe(atlas, drawings[index], sprites[index].visible, x, y);
    }
    std::ostringstream description;
    document.save(description, "  ", pugi::format_default | pugi::format_no_declaration);
    return description.str() + '\0' + encode(page, plan.format);
}

std::string packAtlas(const AtlasPlan& plan, const std::string& pictureName, const std::vector<Drawing>& drawings,
                      const Cache& cache) {
    for (const double factor : COARSER) {
        // Starts from the original each time, so the factors do not multiply up: a density of 1.5
        // goes to 1.35 and then 1.2, not 1.08. Pixel sizes and fingerprints follow from the
        // density, so each step draws anew.
        std::vector<Drawing> scaled = drawings;
        for (Drawing& drawing : scaled)
            drawing.density *= factor;
        if (auto packed = tryToPack(plan, pictureName, scaled, cache)) {
            if (factor < 1)
                fmt::print(stderr, "{}: warning: crowded, so drawn at {} of its density\n", plan.sources.string(),
                           factor);
            return std::move(*packed);
        }
    }
    throw SourceError(
        fmt::format("{}: the textures do not fit on a page of {} pixels a side", plan.sources.string(), LARGEST_SIDE));
}

} // namespace

BakedAtlas bakeAtlas(const AtlasPlan& plan, const std::vector<Drawing>& drawings, const Cache& cache) {
    const std::string pictureName = plan.name + extensionOf(plan.format);
    std::string recipe = "atlas " VUZIDO_PICTURE_CODE " " + pictureName;
    // Name and density are listed beside the fingerprint because they appear in the description,
    // though the fingerprint leaves them out.
    for (const Drawing& drawing : drawings)
        recipe += fmt::format("\n{} {} {}", drawing.name, drawing.trueDensity(), drawing.fingerprint());
    const std::string both = cache.get(recipe, [&] { return packAtlas(plan, pictureName, drawings, cache); });
    // The first zero is the divider: XML text cannot hold one, but the picture can, so the
    // description has to come first.
    const std::size_t end = both.find('\0');
    return {pictureName, both.substr(end + 1), both.substr(0, end)};
}

} // namespace vuzido::bake
