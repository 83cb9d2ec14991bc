/*
 * Walks up to three documents in step, place by place, and compares the levels found there by
 * content. One helper visits the lists that any side holds, the next turns each list into places
 * with the versions of all sides looked up, and the public functions pass in a visitor that
 * settles one place at a time. The inputs are only read; the merged document is built from copies.
 * Since levels meet by position, one inserted in the middle of a list can make the places after it
 * count as changed too.
 */
#include "admin/editor/LevelMerge.h"

#include "admin/editor/ConstantesEditor.h"

#include <algorithm>
#include <functional>

namespace vuzido::admin::LevelMerge {

namespace {

using Levels = std::vector<LevelRecord>;

struct Sides {
    const LevelsDocument& base;
    const LevelsDocument& mine;
    const LevelsDocument& theirs;
};

/// The three versions of one place; null where a side lacks the level.
struct Versions {
    const LevelRecord* base;
    const LevelRecord* mine;
    const LevelRecord* theirs;
};

// A negative index and one past the end both give null, so a caller can ask each side for a place
// that just one of them has.
template <class Item>
const Item* itemAt(const std::vector<Item>& items, int index) {
    return index >= 0 && index < std::ssize(items) ? &items[static_cast<std::size_t>(index)] : nullptr;
}

// The two special zones are told apart before `world` serves as an index, and `scene` plays no
// part in them. The pointer leads into the document and adds nothing to it.
const Levels* listAt(const LevelsDocument& document, int world, int scene) {
    if (world == ConstantesEditor::TUTORIAL_ZONE)
        return &document.tutorial;
    if (world == ConstantesEditor::TEMPORARY)
        return &document.temporary;
    const WorldRecord* record = itemAt(document.worlds, world);
    const SceneRecord* found = record ? itemAt(record->scenes, scene) : nullptr;
    return found ? &found->levels : nullptr;
}

const LevelRecord* levelAt(const LevelsDocument& document, const Place& place) {
    const Levels* list = listAt(document, place.world, place.scene);
    return list ? itemAt(*list, place.level) : nullptr;
}

// Two missing levels are alike, while a missing one differs from any record. A level added or
// removed thus counts as a change.
bool sameOrBothMissing(const LevelRecord* a, const LevelRecord* b) {
    return a && b ? same(*a, *b) : a == b;
}

bool mineChanged(const Versions& at) {
    return !sameOrBothMissing(at.base, at.mine);
}

// The last test lets through the same edit made twice: if both sides set a speed of 5, or both
// removed the level, there is nothing to choose.
bool bothChanged(const Versions& at) {
    return mineChanged(at) && !sameOrBothMissing(at.base, at.theirs) && !sameOrBothMissing(at.mine, at.theirs);
}

template <class Count>
int mostOf(const Sides& sides, const Count& count) {
    // The longest side sets the bound: with 3, 5 and 4 levels the walk covers positions 0 to 4,
    // and the shorter sides give null there.
    return std::max({count(sides.base), count(sides.mine), count(sides.theirs)});
}

/// Every list that any side holds: the tutorial zone, the temporary levels, then each scene of each world.
void eachList(const Sides& sides, const std::function<void(int world, int scene)>& visit) {
    visit(ConstantesEditor::TUTORIAL_ZONE, 0);
    visit(ConstantesEditor::TEMPORARY, 0);
    const auto worlds = [](const LevelsDocument& document) { return static_cast<int>(document.worlds.size()); };
    for (int world = 0; world < mostOf(sides, worlds); ++world) {
        const auto scenes = [world](const LevelsDocument& document) {
            const WorldRecord* record = itemAt(document.worlds, world);
            return record ? static_cast<int>(record->scenes.size()) : 0;
        };
        for (int scene = 0; scene < mostOf(sides, scenes); ++scene)
            visit(world, scene);
    }
}

// Positions come in rising order within a list, which `merge` relies on when it appends. The
// pointers handed to `visit` lead into the sides' own lists.
void eachPlace(const Sides& sides, const std::function<void(const Place&, const Versions&)>& visit) {
    eachList(sides, [&](int world, int scene) {
        const auto levels = [world, scene](const LevelsDocument& document) {
            const Levels* list = listAt(document, world, scene);
            return list ? static_cast<int>(list->size()) : 0;
        };
        for (int level = 0; level < mostOf(sides, levels); ++level) {
            const Place place{world, scene, level};
            visit(place, {levelAt(sides.base, place), levelAt(sides.mine, place), levelAt(sides.theirs, place)});
        }
    });
}

// The counterpart of `listAt` for writing: it creates what is missing on the way. The reference
// holds only until a later call makes the worlds or scenes grow, so it is used at once.
Levels& listIn(LevelsDocument& document, int world, int scene) {
    if (world == ConstantesEditor::TUTORIAL_ZONE)
        return document.tutorial;
    if (world == ConstantesEditor::TEMPORARY)
        return document.temporary;
    const auto at = [](auto& items, int index) -> auto& {
        if (std::ssize(items) <= index)
            items.resize(static_cast<std::size_t>(index) + 1);
        auto& item = items[static_cast<std::size_t>(index)];
        item.id = index;
        return item;
    };
    return at(at(document.worlds, world).scenes, scene).levels;
}

// Joined in list order, so the same cut scenes in another order make two levels differ.
std::string cutScenesOf(const LevelRecord& level) {
    std::string text;
    for (const CutSceneVO& cutScene : level.cutScenes)
        text += cutScene.xml();
    return text;
}

} // namespace

bool same(const LevelRecord& a, const LevelRecord& b) {
    if (a.absent != b.absent || a.data != b.data || cutScenesOf(a) != cutScenesOf(b))
        return false;
    const auto attributesOf = [](const LevelRecord& level) {
        auto written = level.attributes();
        // The sets of absent names are equal by now, so the same names go from both sides.
        // Whatever text a field holds for an attribute that both levels lack makes no difference.
        std::erase_if(written, [&level](const auto& attribute) { return level.absent.contains(attribute.first); });
        return written;
    };
    return attributesOf(a) == attributesOf(b);
}

std::vector<Place> changed(const LevelsDocument& base, const LevelsDocument& mine) {
    std::vector<Place> places;
    // With `base` in the place of theirs too, the walk covers just the places of `base` and
    // `mine`.
    eachPlace({base, mine, base}, [&](const Place& place, const Versions& at) {
        if (mineChanged(at))
            places.push_back(place);
    });
    return places;
}

std::vector<Place> conflicts(const LevelsDocument& base, const LevelsDocument& mine, const LevelsDocument& theirs) {
    std::vector<Place> places;
    eachPlace({base, mine, theirs}, [&](const Place& place, const Versions& at) {
        if (bothChanged(at))
            places.push_back(place);
    });
    return places;
}

LevelsDocument merge(const LevelsDocument& base, const LevelsDocument& mine, const LevelsDocument& theirs,
                     const std::set<Place>& keepMine) {
    LevelsDocument merged;
    const Sides sides{base, mine, theirs};
    // Every list first, so that a scene that is left without levels stays in its world.
    eachList(sides, [&merged](int world, int scene) { listIn(merged, world, scene); });
    eachPlace(sides, [&](const Place& place, const Versions& at) {
        // With A in the base, A in mine and B in theirs, mine is unchanged and B is taken; with A,
        // B and A it is B again, from mine. With A, B and C `keepMine` decides, and a place in it
        // that is no conflict has no effect.
        const bool takeMine = bothChanged(at) ? keepMine.contains(place) : mineChanged(at);
        if (const LevelRecord* taken = takeMine ? at.mine : at.theirs)
            listIn(merged, place.world, place.scene).push_back(*taken);
    });
    return merged;
}

} // namespace vuzido::admin::LevelMerge
