/// Posts a message through the phone's own sheet where there is one, else through the network's web page.
/// Both functions are true when a sheet has opened; the message box is hidden when it ends.
#pragma once

#include "game/shell/Sharer.h"

namespace vuzido::Posting {

inline constexpr char GAME_TITLE[] = "Vuzido Gallant";

bool toTwitter(const std::string& message, Sharer::Snapshot picture);
bool toFacebook(const std::string& message, Sharer::Snapshot picture, const std::string& link);

} // namespace vuzido::Posting
