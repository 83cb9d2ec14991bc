/*
 * Hashes the text in one call to MD5Data, which returns the buffer it filled.
 */
#include "platform/hosts/native/Md5.h"

#include <cstdint>
#include <md5.h>

namespace vuzido {

std::string md5Hex(std::string_view text) {
    char digest[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), digest);
}

} // namespace vuzido
