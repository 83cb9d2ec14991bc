/// Announces and credits a prize of gems.
#pragma once

#include "game/screens/prizes/PrizePop.h"

namespace vuzido {

class Prize final : public PrizePop {
private:
    void decorate(Card& card) override;
    ShareTopic shareTopic() const override;
    double gemsWon() const override;
};

} // namespace vuzido
