/*
 * Gives each popup one text id, shared by the code that registers it and the code that opens it.
 * The arrays are `inline constexpr`, so all files that include the header use the same objects,
 * and a `std::string_view` of one stays valid for the whole run.
 */
#pragma once

/// The ids under which the popups are registered and opened. Their open parameters are in OpenParams.h.

namespace vuzido::Pops {

inline constexpr char SHOP[] = "shop";
inline constexpr char PAUSE[] = "pause";
inline constexpr char RESULT[] = "result";
inline constexpr char LOADER[] = "loader";
inline constexpr char REGISTER[] = "register";
inline constexpr char LOGIN[] = "login";
inline constexpr char WELCOME[] = "welcome";
inline constexpr char THANK_YOU[] = "thankYou";
inline constexpr char BUBBLE_UPGRADE[] = "bubbleUpgrade";
inline constexpr char BONUS_CODE[] = "bonusCode";
inline constexpr char INAPP_SHOP[] = "inappShop";
// The Windows headers define a macro of this name, which must not be in force where this line is
// read.
inline constexpr char ERROR[] = "error";
inline constexpr char CONGRATS[] = "congrats";
inline constexpr char PROFILE[] = "profile";
inline constexpr char MATCHING_PRIZES[] = "matchingPrizes";
inline constexpr char DAILY_PRIZES[] = "dailyPrizes";
inline constexpr char DAILY_CHECK_IN[] = "dailyCheckIn";
inline constexpr char INVENTORY[] = "inventory";
inline constexpr char QUICK_WON[] = "quickWon";
inline constexpr char PHYSICAL_PRIZE[] = "physicalPrize";
inline constexpr char TUTORIAL_SUCCESS[] = "tutorialSuccess";
inline constexpr char PRIZE_ENTRIES[] = "prizeEntries";
// `PrizeVO::popup` picks this id for prizes of type "gems".
inline constexpr char PRIZE[] = "prize";
inline constexpr char GIFT[] = "gift";
inline constexpr char INVENTORY_SHOP[] = "inventoryShop";
inline constexpr char IP_REFERRED[] = "ipReferred";

} // namespace vuzido::Pops
