/// The MD5 digest, which the network's protocol asks for. It is no protection for anything.
#pragma once

#include <string>
#include <string_view>

namespace vuzido {

/// In lower-case hexadecimal.
std::string md5Hex(std::string_view text);

} // namespace vuzido
