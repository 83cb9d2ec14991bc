/*
 * Gathers text in a buffer and posts it as a form to the file script. `_blocked` is set from the
 * send until its answer, which is reported as an event.
 */
#include "admin/editor/DataManager.h"

#include "platform/logger/Log.h"
#include "platform/runtime/Http.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/host/Host.h"

namespace vuzido::admin {

DataManager& DataManager::getInstance() {
    return Runtime::service<DataManager>();
}

void DataManager::add(std::string_view text, bool lineFeed) {
    _buffer += text;
    if (lineFeed)
        _buffer += '\n';
}

void DataManager::send(const std::string& filename, bool reset) {
    if (_blocked) {
        log("data sender blocked");
        return;
    }
    // The exchange empties the buffer as the text goes out, so after a failure the caller has to
    // add it again.
    Form form{{"filename", filename}, {"data", std::exchange(_buffer, {})}};
    if (reset)
        form.set("reset", "reset");
    // The current time makes each address different, which keeps caches from answering.
    const Form cacheBreaker{{"alea", fmt::format("{:.0f}", host().device().epochMs())}};

    const HttpRequest request{
        .url = Url::withQuery(_phpUrl, cacheBreaker), .form = std::move(form), .headers = {{CLIENT_HEADER, "editor"}}};
    _blocked = true;
    fetch(*this, request, [this](const HttpResponse& response) {
        // Unblocked before the event, so that a listener can send again at once.
        _blocked = false;
        if (response.ok())
            log("php : {}", response.body);
        else
            error("{}error sending data", response.securityError ? "security " : "");
        dispatchEvent(response.ok() ? COMPLETE : FAILED);
    });
}

} // namespace vuzido::admin
