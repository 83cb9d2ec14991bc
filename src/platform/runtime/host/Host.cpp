#include "platform/runtime/host/Host.h"

#include "platform/runtime/Runtime.h"

namespace vuzido {

Host& host() {
    return Runtime::current().host();
}

bool openUrl(const std::string& address) {
    if (!Url::isWeb(address)) {
        return false;
    }
    host().window().openBrowser(address);
    return true;
}

} // namespace vuzido
