#pragma once

/// A member's safety copy of the progression document. It stays on the device after log-out and only ever gains stars,
/// so a progression with fewer stars than the copy has lost some, and the makers are alerted.
/// The record names the member, and goes into the alert. A guest has no safety copy.

#include "game/data/UserVO.h"

#include <optional>
#include <string>

namespace vuzido::Backup {

/// False, with an alert sent, when a document from the server has fewer stars than the safety copy.
bool check(const std::string& xml, const UserVO& member);
/// Makes a document just saved the safety copy, unless that would lose stars.
void update(const std::string& xml, const UserVO& member);
/// The safety copy, when there is a sound one.
std::optional<std::string> recorver(const std::string& username);

} // namespace vuzido::Backup
