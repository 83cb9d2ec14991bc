/*
 * Carries out the specials of one landing, one call at a time. setOff finds the effect by the code
 * in the cell; the effect notes an Activation and returns the cells to destroy, which the caller
 * removes later. Nothing leaves the grid in between, so effects can still read their surroundings,
 * but paint and freeze change codes that later calls will see.
 */
#include "game/board/rules/Specials.h"

#include "game/board/rules/SpecialAreas.h"

namespace vuzido {

using namespace BubbleType;

Cells Specials::setOff(Cell cell) {
    static constexpr std::pair<char, Cells (Specials::*)(Cell)> EFFECTS[]{
        {SPECIAL_BOMB, &Specials::bomb},           {SPECIAL_MUSIC, &Specials::music},
        {SPECIAL_LIGHTNING, &Specials::lightning}, {SPECIAL_RAINBOW, &Specials::rainbow},
        {SPECIAL_TIME_STOP, &Specials::timeStop},  {SPECIAL_FLAME, &Specials::flame},
        {SPECIAL_PAINT, &Specials::paint},         {SPECIAL_FREEZE, &Specials::freeze},
    };
    for (const auto& [code, effect] : EFFECTS) {
        if (code == _grid.codeAt(cell)) {
            return (this->*effect)(cell);
        }
    }
    // A code without an entry, such as a plain colour, destroys nothing.
    return {};
}

Cells Specials::bomb(Cell cell) {
    activations.push_back({SPECIAL_BOMB, cell});
    Cells taken{cell};
    return taken += _grid.getNeighbors(cell);
}

Cells Specials::music(Cell cell) {
    Cells taken{cell};
    taken += neighborsOfCode(cell, OBSTACLE_GLASS);
    taken += reach(cell, SpecialAreas::music(_powers.level));
    if (_powers.level == 1) {
        // The weakest music looks further afield until it has found its share.
        constexpr std::size_t SHARE = 4;
        // The share counts the special itself: with no glass around and two of the three cells
        // above filled, taken holds 3, so {-2,-1} is tried, and {2,-1} only if that was empty.
        for (const Cell offset : {Cell{-2, -1}, Cell{2, -1}}) {
            if (taken.size() < SHARE) {
                taken += reach(cell, {offset});
            }
        }
    }
    activations.push_back({SPECIAL_MUSIC, cell, taken});
    return taken;
}

Cells Specials::lightning(Cell cell) {
    // The reference holds only as long as nothing else is added to activations in this method.
    Activation& activation = activations.emplace_back(Activation{SPECIAL_LIGHTNING, cell});
    const Cells neighbors = _grid.getNeighbors(cell);
    // A coloured ball makes the lightning take that colour from the whole board. Its own cell is
    // not in the result, as runChain found it in the destroyed list, where it already is.
    if (isRegular(_shotCode) && !neighbors.empty()) {
        return _grid.getColor(_shotCode);
    }

    Cells taken{cell};
    // Two lightnings together strike from the other one: the colours that touch the twin go. Just
    // the first twin counts, and area stays empty.
    if (const Cells twins = neighborsOfCode(cell, SPECIAL_LIGHTNING); !twins.empty()) {
        taken.push_back(twins.front());
        for (const Cell beyond : _grid.getNeighbors(twins.front())) {
            if (isRegular(_grid.codeAt(beyond))) {
                taken += _grid.getColor(_grid.codeAt(beyond));
            }
        }
        return taken;
    }
    for (const Cell neighbor : neighbors) {
        const char code = _grid.codeAt(neighbor);
        if (isRegular(code)) {
            taken += _grid.getColor(code);
        } else if (isSpecial(code)) {
            taken.push_back(neighbor);
        }
        if (!isObstacle(code)) {
            activation.area.push_back(neighbor);
        }
    }
    return taken;
}

Cells Specials::rainbow(Cell cell) {
    activations.push_back({SPECIAL_RAINBOW, cell});
    Cells taken{cell};
    for (const Cell neighbor : _grid.getNeighbors(cell)) {
        // Two neighbours of one colour add the same cells twice; manage removes the repeats.
        taken += _grid.getColorsNeighbors(cell, _grid.codeAt(neighbor));
    }
    return taken;
}

Cells Specials::timeStop(Cell cell) {
    activations.push_back({SPECIAL_TIME_STOP, cell});
    return {cell};
}

Cells Specials::flame(Cell cell) {
    activations.push_back({SPECIAL_FLAME, cell});
    Cells taken{cell};
    taken += neighborsOfCode(cell, OBSTACLE_ICE_CUBE);
    taken += reach(cell, {{-1, 0}, {1, 0}});
    taken += reach(cell, SpecialAreas::flame(_powers.level, _grid.isEven(cell.y)));
    // reach returns any filled cell, so obstacles other than ice cubes have to be dropped here.
    std::erase_if(taken, [this](Cell target) {
        return isObstacle(_grid.codeAt(target)) && _grid.codeAt(target) != OBSTACLE_ICE_CUBE;
    });
    return taken;
}

Cells Specials::paint(Cell cell) {
    Cells area = reach(cell, SpecialAreas::paint(_powers.level));
    std::erase_if(area, [this](Cell target) { return isObstacle(_grid.codeAt(target)); });
    // The bubbles change in place and stay on the board. A special painted over before its turn in
    // the chain has lost its code and does not go off.
    for (const Cell target : area) {
        _grid.getCell(target)->color = _powers.paintCode;
    }
    activations.push_back({SPECIAL_PAINT, cell, std::move(area)});
    return {cell};
}

Cells Specials::freeze(Cell cell) {
    // A neighbouring bomb comes first: it goes off, and nothing freezes.
    if (const Cells bombs = neighborsOfCode(cell, SPECIAL_BOMB); !bombs.empty()) {
        activations.push_back({SPECIAL_FREEZE, cell});
        return bomb(bombs.front());
    }
    _grid.getCell(cell)->color = FROZEN;
    activations.push_back({SPECIAL_FREEZE, cell, {cell}});
    return neighborsOfCode(cell, OBSTACLE_FIRE);
}

Cells Specials::neighborsOfCode(Cell cell, char code) const {
    Cells neighbors = _grid.getNeighbors(cell);
    std::erase_if(neighbors, [&](Cell neighbor) { return _grid.codeAt(neighbor) != code; });
    return neighbors;
}

Cells Specials::reach(Cell cell, const Cells& offsets) const {
    Cells reached;
    for (const Cell offset : offsets) {
        // Empty cells are left out, and paint relies on that when it dereferences the bubble.
        if (_grid.getCell(cell + offset)) {
            reached.push_back(cell + offset);
        }
    }
    return reached;
}

} // namespace vuzido
