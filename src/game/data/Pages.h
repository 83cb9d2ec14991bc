#pragma once

/// The ids under which the pages are registered and opened. Their open parameters are in OpenParams.h.

namespace vuzido::Pages {

inline constexpr char HOME[] = "home";
inline constexpr char CHARACTER_SELECTION[] = "character_selection";
inline constexpr char MAP[] = "levels_map";
inline constexpr char GAME[] = "game";
inline constexpr char TUTORIAL[] = "tutorial";
inline constexpr char MESSAGE_CENTER[] = "messageCenter";
inline constexpr char UPGRADE[] = "upgrade";

} // namespace vuzido::Pages
