/// The prepared words for a share, filled in for this player and their world. None of them holds the share link.
#pragma once

#include "game/screens/common/sharing/ShareTopic.h"

namespace vuzido {

struct ShareTexts final {
    static ShareTexts about(const ShareTopic& topic);

    /// Heads the dialog.
    std::string title;
    std::string tweet;
    /// For Facebook, SMS and e-mail.
    std::string sentence;
    /// What the row of share buttons posts at one touch.
    std::string quickPost;
};

} // namespace vuzido
