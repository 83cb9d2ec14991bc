/*
 * Passes reachability and dialog calls to the host only in mobile mode; elsewhere the network
 * counts as reachable and a dialog request is dropped.
 */
#include "game/shell/CoreUtils.h"

#include "game/shell/Application.h"
#include "platform/logger/Log.h"
#include "platform/runtime/host/Host.h"

namespace vuzido {

void CoreUtils::init() {
    if (!Application::MOBILE_MODE) {
        log("The core services work only on iOS or Android");
    }
}

bool CoreUtils::isNetworkReachable() {
    return !Application::MOBILE_MODE || host().device().networkReachable();
}

void CoreUtils::showModal(const std::string& title, const std::string& message) {
    if (Application::MOBILE_MODE) {
        host().window().showModal(title, message);
    }
}

} // namespace vuzido
