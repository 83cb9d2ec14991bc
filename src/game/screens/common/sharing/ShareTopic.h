/// What the player is sharing.
///
///     make<SharingPopup>(ShareTopic{ShareScreen::Home});
///     _addSharingButton({ShareScreen::Physical, prize.prize});
///     _addSharingButton({ShareScreen::UpgradeBubble, "firebubble", powerLevel});
#pragma once

#include <string>

namespace vuzido {

enum class ShareScreen { Home, ThreeStars, Prize, Physical, MatchingPrize, UpgradeBubble, Register };

struct ShareTopic final {
    ShareScreen screen = ShareScreen::Home;
    /// The name of a `Physical` prize, or the hashtag of the bubble in `UpgradeBubble`.
    std::string name;
    /// The new power level in `UpgradeBubble`.
    int powerLevel = 0;
};

} // namespace vuzido
