/// A level's layout with its random colours drawn. Building a board from it twice gives the same board.
#pragma once

#include "platform/runtime/Owner.h"

#include <string>
#include <string_view>

namespace vuzido {

class LevelConfig final : public Owner {
public:
    /// `label` names it to the memory tracker.
    explicit LevelConfig(std::string_view layout, std::string_view label = {});

    /// Takes a new layout, and draws a colour for each "?" in it.
    void update(std::string_view layout);

    /// Ten codes a row, top row first.
    std::string lvl;
    /// The rows on the board at the start; 0 until a board has been built.
    int visibleLines = 0;
    int totalLines = 0;
};

} // namespace vuzido
