/// Announces a prize that is a real thing, with its picture from the web.
#pragma once

#include "game/screens/prizes/PrizePop.h"

namespace vuzido {

class PhysicalPrize final : public PrizePop {
private:
    void decorate(Card& card) override;
    ShareTopic shareTopic() const override;
    void fetchPicture(Card& card, const Rect& room);
};

} // namespace vuzido
