/// Requests that belong to an owner.
///
///     fetch(*this, {.url = "xml/levels.xml"}, [this](const HttpResponse& response) { ... });
///
/// An absolute address goes to the network; a relative one names a file beside the game. The callback runs exactly
/// once and never inside fetch(), unless the request is cancelled or its owner goes first.
#pragma once

#include "platform/runtime/Owner.h"
#include "platform/runtime/host/HttpClient.h"

namespace vuzido {

Binding fetch(const Owner& owner, const HttpRequest& request, HttpClient::Completion onDone);

} // namespace vuzido
