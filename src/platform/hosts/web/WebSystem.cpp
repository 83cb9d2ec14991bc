/*
 * Answers device, storage and mailbox calls straight from browser globals and page services. Only
 * incoming messages wait: they queue in the script's `arrivals` until poll() takes them out and
 * looks up the receiver that listen() registered under the mailbox's name.
 */
#include "platform/hosts/web/WebSystem.h"

#include "platform/hosts/web/Script.h"

#include <cstring>

namespace vuzido {

bool WebSystem::networkReachable() {
    return Script::global("navigator")["onLine"].isTrue();
}

double WebSystem::epochMs() {
    return Script::global("Date").call<double>("now");
}

std::uint64_t WebSystem::entropy() {
    char bytes[sizeof(std::uint64_t)];
    // The browser writes its random bytes straight into the array through the view; memcpy then
    // reads them as one number.
    Script::global("crypto").call<void>("getRandomValues", bytesView({bytes, sizeof bytes}));
    std::uint64_t number = 0;
    std::memcpy(&number, bytes, sizeof bytes);
    return number;
}

void WebSystem::trace(std::string_view line) {
    Script::global("console").call<void>("debug", std::string(line));
}

std::optional<std::string> WebSystem::load(std::string_view name) {
    const auto content = pageService("storage").call<Script>("load", std::string(name));
    // Null means that nothing was loaded; an empty text still comes back as a value.
    return content.isNull() ? std::nullopt : std::optional(content.as<std::string>());
}

bool WebSystem::save(std::string_view name, std::string_view content) {
    return pageService("storage").call<bool>("save", std::string(name), std::string(content));
}

void WebSystem::setAside(std::string_view name) {
    pageService("storage").call<void>("setAside", std::string(name));
}

void WebSystem::send(std::string_view mailbox, std::string_view message) {
    pageService("messages").call<void>("send", std::string(mailbox), std::string(message));
}

bool WebSystem::listen(std::string_view mailbox, Receiver receiver) {
    const std::string name(mailbox);
    // An empty receiver means stop listening. A second receiver for the same mailbox replaces the
    // first.
    pageService("messages").call<void>("listen", name, receiver != nullptr);
    if (receiver) {
        _receivers[name] = std::move(receiver);
    } else {
        _receivers.erase(name);
    }
    return true;
}

void WebSystem::poll() {
    const Script arrivals = pageService("messages")["arrivals"];
    // The length is read afresh each turn, so a message queued while a receiver runs is delivered
    // in the same poll. One without a receiver is taken out and dropped.
    while (arrivals["length"].as<int>() > 0) {
        const auto arrival = arrivals.call<Script>("shift");
        if (const auto found = _receivers.find(arrival["mailbox"].as<std::string>()); found != _receivers.end()) {
            // A copy, since a receiver may give its mailbox up.
            const Receiver receiver = found->second;
            receiver(arrival["message"].as<std::string>());
        }
    }
}

} // namespace vuzido
