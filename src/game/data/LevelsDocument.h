#pragma once

/// The levels document, xml/levels.xml, with its reader and its writer.
/// The game reads it and calls `install`. The editor changes it in place and calls `write`; values are held as the
/// texts that are written, so a document that `write` made comes back byte for byte.

#include "game/data/LevelVO.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vuzido {

/// A level as the document holds it. The defaults are those of a level just added in the editor.
struct LevelRecord final {
    int id = 0;
    std::string speed = "10";
    std::string type = LevelVO::CLEANER;
    std::string downSpeed = "10";
    std::string threshold1 = "0";
    std::string threshold2 = "0";
    std::string threshold3 = "0";
    std::vector<std::string> specialRates{"0", "0", "0", "0"};
    std::vector<CutSceneVO> cutScenes;
    std::string data = "0";
    /// The attributes that the level lacked in the document it was read from, by name. They are not written, so that a
    /// level that nobody changed comes back as it was; a new level lacks none.
    std::set<std::string> absent;

    /// The texts of the attributes after `id`, under their names, in the order in which they are written.
    std::vector<std::pair<std::string, std::string>> attributes() const;

    /// The same level with its texts read as numbers; one that is none gives 0.
    LevelVO toLevelVO() const;
};

struct SceneRecord final {
    int id = 0;
    std::vector<LevelRecord> levels;
};

struct WorldRecord final {
    int id = 0;
    std::vector<SceneRecord> scenes;
};

struct LevelsDocument final {
    /// The designers' scratch levels, which the game does not play.
    std::vector<LevelRecord> temporary;
    std::vector<LevelRecord> tutorial;
    std::vector<WorldRecord> worlds;

    /// Nothing when the text is not markup with the root `data`.
    static std::optional<LevelsDocument> read(std::string_view text);

    /// One line, without a line end. Every id is written as the element's position, whatever the record holds.
    std::string write() const;

    /// Makes these the game's levels: fills `Config::WORLDS`, `Config::TUTORIALS_ZONE` and `Config::TOTAL_STARS`.
    void install() const;
};

} // namespace vuzido
