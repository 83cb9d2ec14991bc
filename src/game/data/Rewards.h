#pragma once

/// What the game gives away, in gems or social points (SP).

namespace vuzido::Rewards {

/// A tutorial level won for the first time, and the most that any level gives.
inline constexpr int END_LEVEL_GEMS = 30;
inline constexpr int UPGRADE_BUBBLE_GEMS = 50;
inline constexpr int BONUS_CODE_GEMS = 250;
inline constexpr int REGISTER_GEMS = 250;
inline constexpr int REGISTER_SP = 5;
/// The matching prize: the player and their referrer get this much each.
inline constexpr int FINISH_SCENE_SP = 10;

} // namespace vuzido::Rewards
