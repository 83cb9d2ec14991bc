/*
 * Finds the current Runtime's host, and lets only web addresses through to its window.
 */
#include "platform/runtime/host/Host.h"

#include "platform/runtime/Runtime.h"

namespace vuzido {

Host& host() {
    return Runtime::current().host();
}

bool openUrl(const std::string& address, std::function<void()> onFailure) {
    if (!Url::isWeb(address)) {
        return false;
    }
    if (!onFailure) {
        // Calling an empty std::function throws, so a do-nothing one stands in.
        onFailure = [] {};
    }
    host().window().openBrowser(address, std::move(onFailure));
    return true;
}

} // namespace vuzido
