/// Builds and opens every address that leads out of the game. The hosts are in `Settings`.
#pragma once

#include <string>

namespace vuzido::Links {

/// The game's page in this phone's store; empty on any other device.
std::string storeLink();
/// Opens that page, where there is one.
void devuzoVadoduz();

/// The player's page on the games site: who follows it and installs the game counts as referred by them.
std::string shareLink();

/// These open a network's posting page in the browser.
void twitter(const std::string& message);
void facebook(const std::string& message);
void googlePlus();

} // namespace vuzido::Links
