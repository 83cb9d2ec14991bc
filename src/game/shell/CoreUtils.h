/// An installed application's reachability and native dialog. In a web page they answer neutrally.
#pragma once

#include <string>

namespace vuzido::CoreUtils {

void init();
bool isNetworkReachable();
void showModal(const std::string& title, const std::string& message);

} // namespace vuzido::CoreUtils
