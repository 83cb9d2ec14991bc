/*
 * Draws chosen textures on one sheet, in rows, each with its name below. The textures are first
 * gathered and filtered, then rasterized in parallel, then given cells from left to right, and
 * only then painted, because the sheet's size is known once the last cell is placed. Textures,
 * pictures and cells share one index throughout. In bare mode the first picture is returned before
 * any layout.
 */
#include "bake/Preview.h"

#include "bake/atlas/AtlasPlan.h"
#include "bake/image/Rasterizer.h"
#include "bake/support/Parallel.h"
#include "bake/svg/Color.h"
#include "bake/svg/Expander.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace vuzido::bake {
namespace {

constexpr int GAP = 10, LABEL_HEIGHT = 18, NARROWEST_CELL = 84;

std::vector<TextureSource> chosenTextures(Library& library, const PreviewOptions& options) {
    const Project& project = library.project();
    const auto isWanted = [&](const TextureSource& texture) {
        const auto matches = [&](const std::string& prefix) { return texture.name.starts_with(prefix); };
        // With every = 3, frames 0, 3 and 6 pass and frame 7 does not. The value must not be 0,
        // and each texture's scope must hold a "frame".
        return std::lround(texture.scope.find("frame")->number()) % options.every == 0 &&
               (options.prefixes.empty() || std::any_of(options.prefixes.begin(), options.prefixes.end(), matches));
    };
    std::vector<TextureSource> chosen;
    for (const fs::path& given : options.sources) {
        // A path that exists as given wins; anything else is looked up below the art folder, which
        // is how a plain atlas name works.
        const fs::path source = fs::weakly_canonical(fs::exists(given) ? given : project.art() / given);
        const bool isFolder = fs::is_directory(source);
        fs::path base = isFolder ? source : source.parent_path();
        // Inside an atlas the base is the atlas's folder, the same one readDrawings passes when
        // baking. The added slash keeps "common_background/" from matching "common/".
        for (const AtlasPlan& atlas : planAtlases(project))
            if ((source / "").string().starts_with((atlas.sources / "").string()))
                base = atlas.sources;
        const auto textures = isFolder ? readFolder(library, source, base) : readSheet(library, source, base);
        std::copy_if(textures.begin(), textures.end(), std::back_inserter(chosen), isWanted);
    }
    // This also guarantees preview() at least one texture, which its resize(1) and front() rely
    // on.
    if (chosen.empty())
        throw std::runtime_error("there is no such texture to show");
    return chosen;
}

Pixel toPixel(const Color& color) {
    const auto byte = [](double channel) { return static_cast<std::uint8_t>(std::lround(channel * 255)); };
    return {byte(color.red), byte(color.green), byte(color.blue), 255};
}

Image label(Library& library, std::string name, int width) {
    // Allows five pixels a byte: a cell of 84 has room for 16, and a longer name keeps its last 16
    // behind the ellipsis.
    const std::size_t room = width / 5;
    if (name.size() > room)
        name = "…" + name.substr(name.size() - room);
    // The name enters the SVG as an outline, so characters such as & need no escaping.
    const std::string path = library.typeface("Sans").outline(
        {.text = name, .y = LABEL_HEIGHT / 2.0, .size = 12, .anchor = 0, .fit = static_cast<double>(width)});
    return rasterize(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}"><path d="{}" )"
                                 R"(fill="#fff" stroke="#0008" stroke-width="2" paint-order="stroke"/></svg>)",
                                 width, LABEL_HEIGHT, path),
                     width, LABEL_HEIGHT);
}

} // namespace

Image preview(Library& library, const PreviewOptions& options) {
    std::vector<TextureSource> textures = chosenTextures(library, options);
    if (options.bare)
        textures.resize(1);
    std::vector<Image> pictures(textures.size());
    inParallel(textures.size(), [&](std::size_t index) {
        const TextureSource& texture = textures[index];
        pictures[index] = library.blaming(texture.node, [&] {
            // Rounding up keeps a fraction of a pixel at the edge: 33.2 units at scale 1 give 34
            // pixels.
            return rasterize(expand(library, texture), static_cast<int>(std::ceil(texture.width * options.scale)),
                             static_cast<int>(std::ceil(texture.height * options.scale)));
        });
    });
    if (options.bare)
        return pictures.front();

    std::vector<Box> cells;
    int x = GAP, y = GAP, right = 0, bottom = 0;
    for (const Image& picture : pictures) {
        const int width = std::max(picture.width, NARROWEST_CELL);
        // The first cell of a row is never wrapped, so a picture wider than the sheet still gets
        // placed. At width 1600, cells of 84 advance by 94 and 16 fit; a 17th would reach 1608.
        if (x > GAP && x + width + GAP > options.width) {
            x = GAP;
            y = bottom;
        }
        cells.push_back({x, y, width, picture.height});
        x += width + GAP;
        right = std::max(right, x);
        // Holds the lowest edge so far, with label and gap, so the next row clears the tallest
        // picture above it.
        bottom = std::max(bottom, y + picture.height + LABEL_HEIGHT + GAP);
    }

    const Color background = Color::parse(options.background);
    Image sheet(right, bottom, toPixel(background.mixed({}, 0.15)));
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const Box& cell = cells[index];
        // The panel has the picture's own width, not the cell's, so the bounds of a narrow picture
        // stay visible.
        sheet.paste(Image(pictures[index].width, cell.height, toPixel(background)), cell.x, cell.y, 0);
        sheet.blend(pictures[index], cell.x, cell.y);
        sheet.blend(label(library, textures[index].name, cell.width), cell.x, cell.y + cell.height);
    }
    return sheet;
}

} // namespace vuzido::bake
