/// Puts the levels that this page changed onto the document that was saved meanwhile from elsewhere. Levels meet by
/// their place in the document; of the two sides, the one that changed a level from the document both started from
/// gives it, and a level that both changed, each in its own way, is the designer's to choose.
///
///     const auto asked = LevelMerge::conflicts(base, mine, theirs);   // whose version, for each of these?
///     document = LevelMerge::merge(base, mine, theirs, keptMine);
#pragma once

#include "game/data/LevelsDocument.h"

#include <compare>
#include <set>

namespace vuzido::admin::LevelMerge {

/// A level's place: its list (`ConstantesEditor::TUTORIAL_ZONE`, `TEMPORARY` or a world's position), its scene (0
/// outside the worlds) and its position in that list.
struct Place {
    int world = 0;
    int scene = 0;
    int level = 0;

    auto operator<=>(const Place&) const = default;
};

/// Whether the two are written alike.
bool same(const LevelRecord& a, const LevelRecord& b);

/// The places at which `mine` differs from `base`: the edits that taking another document in its stead drops.
std::vector<Place> changed(const LevelsDocument& base, const LevelsDocument& mine);

/// The places at which both sides changed the level from `base`, and not in the same way.
std::vector<Place> conflicts(const LevelsDocument& base, const LevelsDocument& mine, const LevelsDocument& theirs);

/// Each level from the side that changed it from `base`; at a conflict, mine when its place is in `keepMine`, else
/// theirs. A level that the side taken lacks is left out, and the ones after it move up.
LevelsDocument merge(const LevelsDocument& base, const LevelsDocument& mine, const LevelsDocument& theirs,
                     const std::set<Place>& keepMine);

} // namespace vuzido::admin::LevelMerge
