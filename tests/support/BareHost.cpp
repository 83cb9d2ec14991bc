/*
 * Moves a runtime forward by game time and serves its network, mailbox and storage calls from
 * containers that a test can fill and inspect. Nothing is deferred: a request is answered before
 * send() returns. Asking for pictures or a window throws.
 */
#include "support/BareHost.h"

#include "platform/hosts/native/Md5.h"

#include <cmath>
#include <stdexcept>

namespace vuzido {

void BareHost::pass(double milliseconds) {
    // Rounds to the nearest whole step, so less than half a step, or a negative time, does
    // nothing.
    for (long steps = std::lround(milliseconds / Clock::STEP_MS); steps > 0; --steps)
        _runtime->step();
}

PictureDecoder& BareHost::pictures() {
    throw std::logic_error("a bare host has no pictures");
}
Window& BareHost::window() {
    throw std::logic_error("a bare host has no window");
}

std::string BareHost::md5(std::string_view text) {
    return md5Hex(text);
}

std::unique_ptr<HttpTransfer> BareHost::send(const HttpRequest& request, Completion onDone) {
    // Recorded first, so that respond can already find this request at the end of the list.
    requests.push_back(request);
    onDone(respond(request));
    return nullptr;
}

bool BareHost::listen(std::string_view mailbox, Receiver receiver) {
    if (!receiver) {
        return mailboxes.erase(std::string(mailbox)) > 0;
    }
    // A taken mailbox keeps its receiver and gives false, even if that receiver is null.
    return mailboxes.emplace(mailbox, std::move(receiver)).second;
}

std::optional<std::string> BareHost::load(std::string_view name) {
    const auto found = stored.find(name);
    return found == stored.end() ? std::nullopt : std::optional(found->second);
}

bool BareHost::save(std::string_view name, std::string_view content) {
    stored[std::string(name)] = content;
    return true;
}

} // namespace vuzido
