#pragma once

/// Reads the member profile, the server's answer to a request for a member's data.

#include "game/data/UserVO.h"

#include <string>

namespace vuzido::MemberProfile {

/// Copies names, points and prizes into the record, and keeps the whole profile there.
void feed(const Json& profile, UserVO& record);

/// The address of the member's or their referrer's own picture; empty when they have none.
std::string pictureAddress(const Json& profile, bool referer, bool round);

/// The game's own picture, for those who have none.
std::string defaultPicture(bool round);

} // namespace vuzido::MemberProfile
