#pragma once

/// Puts together two copies of one member's progression that grew apart from a copy that both once shared: the
/// device's play that the server has not taken, and whatever the server took meanwhile (another device, the back
/// office). Nothing won on either side is lost, and nothing is counted twice:
///
///     const std::string merged = ProgressionMerge::merge(onDevice, onServer, shared);
///
/// - a level's stars: the better of the two; won levels, tutorial coach marks and gems given, credited prizes: both;
/// - gems and each item's count: the server's, plus what the device gained or spent since the shared copy;
/// - the daily block: the side that has reached the later day.
/// Each argument is a progression document; one that is empty or damaged reads as a new player's.

#include <string>

namespace vuzido::ProgressionMerge {

std::string merge(const std::string& device, const std::string& server, const std::string& base);

} // namespace vuzido::ProgressionMerge
