/*
 * Finds services by name in a fixed table and keeps pointers to them in the slots of AC. Filling a
 * slot starts nothing: that takes a call to the service's start.
 */
#include "game/shell/AC.h"

#include "game/data/Settings.h"
#include "game/shell/Application.h"
#include "game/shell/CoreUtils.h"
#include "game/shell/DeviceInfo.h"
#include "game/shell/Sharer.h"
#include "platform/logger/Log.h"

namespace vuzido {
namespace {

constexpr AC::Service SERVICES[] = {
    {"utils.Sharer", [] { Sharer::getInstance().init(Settings::current().facebookId); }},
    {"utils.DeviceInfo", DeviceInfo::init},
    {"utils.CoreUtils", CoreUtils::init},
};

} // namespace

void AC::init() {
    // Reads MOBILE_MODE, so the screen must be measured before init() runs. In a web page the
    // lookup is skipped, and nothing is logged.
    const auto resolve = [](std::string_view name) { return Application::MOBILE_MODE ? serviceClass(name) : nullptr; };
    Sharer = resolve("utils.Sharer");
    DeviceInfo = resolve("utils.DeviceInfo");
    CoreUtils = resolve("utils.CoreUtils");
    GameCenters = resolve("utils.GameCenters");
}

const AC::Service* AC::serviceClass(std::string_view name) {
    for (const Service& service : SERVICES) {
        if (service.name == name) {
            info("{} registered", name);
            return &service;
        }
    }
    warn("{} not found", name);
    return nullptr;
}

} // namespace vuzido
