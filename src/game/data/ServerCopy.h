#pragma once

/// The progression document as the server keeps it, in a profile's `MembersProfile`: a JSON text that is either a
/// string holding the document or, from earlier builds, an object holding it under `xml`.

#include <optional>
#include <string>
#include <string_view>

namespace vuzido::ServerCopy {

/// Always the string form.
std::string wrap(const std::string& document);
/// The document's text; nothing, with an error logged, when the copy holds no well-formed document.
std::optional<std::string> unwrap(std::string_view copy);

} // namespace vuzido::ServerCopy
