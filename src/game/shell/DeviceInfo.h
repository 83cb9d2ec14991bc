/// What the network is told about the device.
#pragma once

#include <functional>
#include <string>

namespace vuzido::DeviceInfo {

inline constexpr int SYSTEM_IOS = 1, SYSTEM_ANDROID = 2, SYSTEM_OTHER = -1;
inline constexpr int FORM_OTHER = 0, FORM_IPHONE = 1, FORM_IPAD = 2;

void init();
/// Calls back once, before it returns.
void getInformations(const std::function<void(int system, int deviceForm, const std::string& hardware)>& callback);

} // namespace vuzido::DeviceInfo
