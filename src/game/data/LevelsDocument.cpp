/*
 * Turns the levels markup into records of texts, turns such records back into markup, and converts
 * them into the numeric levels the game plays. `read` and `write` share `LevelRecord::attributes`,
 * which fixes the names and order of the attributes on both ways. `install` goes through
 * `toLevelVO` and `playable`, and replaces the shared lists and star total in `Config`, leaving
 * the records themselves untouched.
 */
#include "game/data/LevelsDocument.h"

#include "game/data/Config.h"
#include "game/data/Constantes.h"
#include "platform/logger/Log.h"
#include "platform/runtime/Strings.h"
#include "platform/runtime/Xml.h"

#include <algorithm>

namespace vuzido {
namespace {

// Reading

/// The attribute in its shortest decimal form: "0" when it is missing, "NaN" when it is no number.
std::string readNumber(XmlNode element, const char* name) {
    const std::string text = Xml::attribute(element, name);
    // An attribute of nothing but blanks counts as missing here and also gives "0".
    if (trim(text).empty())
        return "0";
    const auto number = parseNumber(text);
    // Normalising means that "10.0" is held, and later written, as "10".
    return number ? numberToString(*number) : "NaN";
}

LevelRecord readLevel(XmlNode element) {
    LevelRecord level{
        .id = Xml::integer(element, "id"),
        .speed = readNumber(element, "speed"),
        .type = Xml::attribute(element, "type"),
        .downSpeed = Xml::attribute(element, "downSpeed"),
        .threshold1 = readNumber(element, "star1"),
        .threshold2 = readNumber(element, "star2"),
        .threshold3 = readNumber(element, "star3"),
        .specialRates = split(Xml::attribute(element, "special"), ','),
        .data = Xml::text(element.child("data")),
    };
    // The search goes below the direct children, because `writeLevel` wraps these elements in
    // `cut_scenes`.
    for (const XmlNode cutScene : Xml::descendants(element, "cut_scene"))
        level.cutScenes.push_back(CutSceneVO::read(cutScene));
    for (const auto& [name, text] : level.attributes()) {
        if (!element.attribute(name.c_str()))
            level.absent.insert(name);
    }
    return level;
}

std::vector<LevelRecord> readLevels(XmlNode list) {
    std::vector<LevelRecord> levels;
    for (const XmlNode level : Xml::descendants(list, "level"))
        levels.push_back(readLevel(level));
    return levels;
}

WorldRecord readWorld(XmlNode element) {
    WorldRecord world{.id = Xml::integer(element, "id")};
    for (const XmlNode scene : Xml::descendants(element, "scene"))
        world.scenes.push_back({Xml::integer(scene, "id"), readLevels(scene)});
    return world;
}

// Writing

std::string writeLevel(const LevelRecord& level, std::size_t id) {
    using Xml::escape;
    // `id` is the position handed in by `writeEach`; `level.id` is not consulted.
    std::string text = fmt::format(R"(<level id="{}")", id);
    for (const auto& [name, value] : level.attributes()) {
        if (!level.absent.contains(name))
            text += fmt::format(R"( {}="{}")", name, escape(value));
    }
    // The blank before the bracket is part of the written form. Dropping it would change the bytes
    // of every level in the document.
    text += " ><data>" + escape(level.data) + "</data>";
    // A level without cut scenes gets no empty wrapper element.
    if (!level.cutScenes.empty()) {
        text += "<cut_scenes>";
        for (const CutSceneVO& cutScene : level.cutScenes)
            text += cutScene.xml();
        text += "</cut_scenes>";
    }
    return text + "</level>";
}

// Joins the records of one list without separators and numbers them from 0. After the middle one
// of three is removed, the remaining two are written as 0 and 1, even if their records still say 0
// and 2. Worlds, scenes and levels all pass through here, so ids are renumbered at each depth.
template <typename Record>
std::string writeEach(const std::vector<Record>& records, std::string (*write)(const Record&, std::size_t id)) {
    std::string text;
    for (std::size_t id = 0; id < records.size(); ++id)
        text += write(records[id], id);
    return text;
}

std::string writeScene(const SceneRecord& scene, std::size_t id) {
    return fmt::format(R"(<scene id="{}">{}</scene>)", id, writeEach(scene.levels, writeLevel));
}

std::string writeWorld(const WorldRecord& world, std::size_t id) {
    return fmt::format(R"(<world id="{}">{}</world>)", id, writeEach(world.scenes, writeScene));
}

// Playing

double numberOrZero(std::string_view text) {
    return parseNumber(text).value_or(0);
}

std::vector<LevelVO> playable(const std::vector<LevelRecord>& records) {
    std::vector<LevelVO> levels;
    for (const LevelRecord& record : records) {
        // A reference into the list, so the speed set below changes the stored level and not a
        // copy.
        LevelVO& level = levels.emplace_back(record.toLevelVO());
        // Such a shot would never arrive.
        if (level.speed <= 0) {
            warn("Level {} has the speed \"{}\": it is played at {}", level.id, record.speed,
                 Config::DEFAULT_BALL_SPEED);
            level.speed = Config::DEFAULT_BALL_SPEED;
        }
    }
    return levels;
}

WorldVO emptyWorld(int id) {
    // The range is checked before the name is looked up, so an id beyond the known worlds, or a
    // negative one, gives an unnamed world instead of reading outside the array.
    const bool known = id >= 0 && id < std::ssize(Config::WORLDS_NAME);
    return {.id = id, .name = std::string(known ? Config::WORLDS_NAME[id] : "")};
}

} // namespace

// `readLevel` looks these names up in the element and `writeLevel` prints them, so a new attribute
// belongs here as well as in the initialiser of `readLevel`. `id` is left out because it is
// written from the position.
std::vector<std::pair<std::string, std::string>> LevelRecord::attributes() const {
    return {{"speed", speed},
            {"type", type},
            {"downSpeed", downSpeed},
            {"star1", threshold1},
            {"star2", threshold2},
            {"star3", threshold3},
            {"special", join(specialRates, ",")}};
}

LevelVO LevelRecord::toLevelVO() const {
    LevelVO level{
        .id = id,
        .speed = numberOrZero(speed),
        .type = type,
        .downSpeed = numberOrZero(downSpeed),
        .threshold1 = numberOrZero(threshold1),
        .threshold2 = numberOrZero(threshold2),
        .threshold3 = numberOrZero(threshold3),
        .data = data,
        .cutScenes = cutScenes,
    };
    // One number is added for each text, so the list keeps its length and each chance its place,
    // even where a text is no number.
    for (const std::string& rate : specialRates)
        level.specialRates.push_back(numberOrZero(rate));
    return level;
}

std::optional<LevelsDocument> LevelsDocument::read(std::string_view text) {
    const XmlDocument parsed(text);
    const XmlNode root = parsed.root();
    if (std::string_view(root.name()) != "data")
        return std::nullopt;

    // The first two lists are filled in the order of the struct's members; `worlds` starts empty
    // and is filled below.
    LevelsDocument document{readLevels(root.child("temporary")), readLevels(root.child("tutorial"))};
    for (const XmlNode world : Xml::descendants(root, "world"))
        document.worlds.push_back(readWorld(world));
    return document;
}

std::string LevelsDocument::write() const {
    const std::string temporaryText = writeEach(temporary, writeLevel);
    log("step 1");
    const std::string tutorialText = writeEach(tutorial, writeLevel);
    log("step 2");
    log("step 3");
    return fmt::format(R"(<?xml version="1.0" encoding="utf-8" ?>)"
                       "<data><temporary>{}</temporary><tutorial>{}</tutorial><worlds>{}</worlds></data>",
                       temporaryText, tutorialText, writeEach(worlds, writeWorld));
}

void LevelsDocument::install() const {
    Config::TUTORIALS_ZONE = playable(tutorial);
    // Tutorials are ordered by id, whatever their order in the document; a stable sort leaves
    // levels with equal ids in document order.
    std::stable_sort(Config::TUTORIALS_ZONE.begin(), Config::TUTORIALS_ZONE.end(),
                     [](const LevelVO& a, const LevelVO& b) { return a.id < b.id; });
    log("Tuto Zone : {} levels", Config::TUTORIALS_ZONE.size());

    // Both the list and the total are rebuilt from nothing. Without this a second `install` would
    // append the worlds again and count their stars twice.
    Config::WORLDS.clear();
    Config::TOTAL_STARS = 0;
    for (const WorldRecord& record : worlds) {
        WorldVO& world = Config::WORLDS.emplace_back(emptyWorld(record.id));
        for (const SceneRecord& scene : record.scenes)
            world.scenes.push_back({scene.id, playable(scene.levels)});
        // The levels are counted only after the scenes have been added, since the world starts out
        // empty.
        Config::TOTAL_STARS += Constantes::MAX_STARS * world.totalLevels();
    }
    // Fills the list up so that each named world has an entry: after three worlds in the document,
    // the added ones get the ids 3, 4 and so on, with no scenes. They add nothing to
    // `TOTAL_STARS`.
    while (Config::WORLDS.size() < Config::WORLDS_NAME.size())
        Config::WORLDS.push_back(emptyWorld(static_cast<int>(Config::WORLDS.size())));
}

} // namespace vuzido
