/// The last popup of every level, won or lost. It is opened with ResultParams, and its back function gets "retry" when
/// the player wants the level again.
#pragma once

#include "game/data/OpenParams.h"
#include "game/screens/level/LevelPop.h"

namespace vuzido {

class Result final : public LevelPop {
public:
    Result();

    void destroy() override;

private:
    void construct() override;
    void buildWin(const ResultParams& result);
    void buildLoss();

    Column addTitles(std::string_view verdict);
    void addScore(Column& column);
    void celebrate(bool firstThreeStars);
    void addGift(const ResultParams& result);
    void addWinButtons();
    void retry();
};

} // namespace vuzido
