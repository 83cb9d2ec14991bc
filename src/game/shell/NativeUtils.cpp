/*
 * Records the application's version in Config and starts the services that are present, then
 * compares that version with the server's.
 */
#include "game/shell/NativeUtils.h"

#include "game/data/Tools.h"
#include "game/shell/AC.h"
#include "game/shell/Application.h"
#include "platform/logger/Log.h"

namespace vuzido {

void NativeUtils::initializeNativeServices() {
    if (!Application::MOBILE_MODE) {
        error("The native services exist only in an installed application");
        return;
    }
    Config::APP_VERSION = Descriptor::version;
    // The main class has resolved the services before anything else started.
    for (const AC::Service* service : {AC::DeviceInfo, AC::Sharer, AC::CoreUtils}) {
        // A null entry is a service that was not resolved, and is passed over.
        if (service) {
            service->start();
        }
    }
}

bool NativeUtils::needToUpdate(std::string_view lastVersion) {
    // Equal versions need no update, as the comparison is strict.
    return Application::MOBILE_MODE && Tools::formatVersion(Config::APP_VERSION) < Tools::formatVersion(lastVersion);
}

} // namespace vuzido
