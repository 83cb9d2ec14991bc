/// The files beside the game, asked for by relative address as a page would ask its server.
#pragma once

#include "platform/runtime/host/HttpClient.h"

namespace vuzido {

/// True for an address that names neither a scheme nor a host.
bool isRelativeAddress(std::string_view address);

/// Answers 200 with the file or 404. An address that would lead out of `root` is refused.
HttpResponse readLocalFile(const std::string& root, const HttpRequest& request);

/// The same for a program with a window, which also names on its error output each file that it lacks, as the
/// server of a page would log the page's missing files.
HttpResponse readGameFile(const std::string& root, const HttpRequest& request);

} // namespace vuzido
