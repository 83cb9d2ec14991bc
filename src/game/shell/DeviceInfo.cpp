/*
 * Reports system, form and hardware text through a callback, choosing by the application's
 * platform flags and reading the host's device facts.
 */
#include "game/shell/DeviceInfo.h"

#include "game/shell/Application.h"
#include "platform/logger/Log.h"
#include "platform/runtime/Strings.h"
#include "platform/runtime/host/Host.h"

namespace vuzido {

void DeviceInfo::init() {
    log("init DeviceInfo");
}

void DeviceInfo::getInformations(const std::function<void(int, int, const std::string&)>& callback) {
    const DeviceFacts& facts = host().device().facts();
    if (Application::ANDROID) {
        log("DeviceInfo::Android version");
        callback(SYSTEM_ANDROID, FORM_OTHER, facts.brand + " " + facts.model);
    } else if (Application::IOS) {
        log("DeviceInfo::Apple version {} {}", facts.system, facts.manufacturer);
        // Only a system text that contains "iPad" makes the form an iPad; anything else on iOS is
        // reported as an iPhone.
        callback(SYSTEM_IOS, contains(facts.system, "iPad") ? FORM_IPAD : FORM_IPHONE, facts.system);
    } else {
        log("DeviceInfo::Desktop simulator version");
        // On neither platform the caller still gets its answer, with an empty hardware text.
        callback(SYSTEM_OTHER, FORM_OTHER, "");
    }
}

} // namespace vuzido
