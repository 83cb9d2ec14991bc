#pragma once

/// A progression has up to three copies: the server's, the device's and the member's safety copy.
/// This is where one of them is chosen, and where the two on the device are written.

#include "game/data/UserVO.h"
#include "game/player/Progress.h"

#include <string>
#include <string_view>

namespace vuzido::ProgressionStore {

/// Reads the server's copy (the safety copy, when that has more stars); without a sound one, the device's;
/// without that either, starts afresh. What comes from the server becomes the device's copy at once.
void load(std::string_view serverCopy, Progress& progress, UserVO& record);

/// Reads a document of any format; whatever it lacks or has damaged reads as a new player's.
void read(const std::string& text, Progress& progress, UserVO& record);

/// The device's copy, as it was written.
std::string localCopy();

void startAfresh(Progress& progress, UserVO& record);

/// Writes a document as the device's copy and the member's safety copy.
void keep(const std::string& document, const UserVO& record);

} // namespace vuzido::ProgressionStore
