#pragma once

/// What belongs to the device rather than to the progress: one record in the local store, written back whole at
/// every change. A missing key, a null and an empty text all read as not set.

#include <string>
#include <string_view>

namespace vuzido::LocalSettings {

inline constexpr char MUTE[] = "mute";
/// The bonus-code offer on Android has been made.
inline constexpr char ANDROID_ALREADY_PLAY[] = "androidAlreadyPlay";
inline constexpr char MEMBER_SID[] = "sid";
inline constexpr char DEVICE_SID[] = "quickRegisterSid";
inline constexpr char BONUS_CODE[] = "bonusCode";
inline constexpr char DEVICE_ID[] = "deviceID";

bool flag(std::string_view key);
void setFlag(std::string_view key, bool value);

std::string text(std::string_view key);
/// The empty text removes the value.
void setText(std::string_view key, const std::string& value);

} // namespace vuzido::LocalSettings
