/*
 * Lists the atlases to bake: a fixed set of art folders, then one for each character folder and
 * one for each scene folder of each world. Every entry goes through add, which leaves out shared
 * pieces and builds the output folder.
 */
#include "bake/atlas/AtlasPlan.h"

namespace vuzido::bake {

std::vector<AtlasPlan> planAtlases(const Project& project) {
    const fs::path art = project.art();
    std::vector<AtlasPlan> plans;
    // Several atlases may share a group and thus an output folder, as menu and islands do, so
    // names must differ within a group.
    const auto add = [&](const fs::path& sources, const std::string& name, const fs::path& group, double density,
                         Format format) {
        if (!isSharedPiece(sources, art))
            plans.push_back({name, sources, "atlas" / group / "HD", density, format});
    };
    // What a browser must fetch before the first screen, and the many frames of a character, get a palette.
    add(art / "common", "common", "common", 1.5, Format::PalettePng);
    add(art / "common_background", "common_background", "common", 1.25, Format::Jpeg);
    add(art / "shop", "shop", "shop", 1.5, Format::PalettePng);
    add(art / "menu", "menu", "menu", 1.5, Format::PalettePng);
    add(art / "menu_background", "menu_background", "menu", 1.25, Format::Jpeg);
    add(art / "islands", "islands", "menu", 1.5, Format::PalettePng);
    add(art / "game", "game", "game", 2, Format::Png);
    for (const fs::path& character : foldersIn(art / "character"))
        add(character, character.filename(), "character", 1.5, Format::PalettePng);
    for (const fs::path& world : foldersIn(art / "scenes")) {
        const fs::path group = "scenes" / world.filename();
        for (const fs::path& scene : foldersIn(world)) {
            // The folder "world" takes its parent's name and stays a PNG: scenes/jungle/world
            // becomes "jungle", while scenes/jungle/sky becomes "sky", a JPEG in the same group.
            const bool isBackdrop = scene.filename() != "world";
            add(scene, (isBackdrop ? scene : world).filename(), group, 1.5, isBackdrop ? Format::Jpeg : Format::Png);
        }
    }
    return plans;
}

} // namespace vuzido::bake
