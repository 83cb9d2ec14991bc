/*
 * Looks up baked bytes by the MD5 digest of their recipe, and bakes and stores them on a miss.
 */
#include "bake/support/Cache.h"

#include <md5.h>

namespace vuzido::bake {

std::string digest(std::string_view bytes) {
    char text[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), text);
}

std::string Cache::get(std::string_view recipe, const std::function<std::string()>& make) const {
    const std::string key = digest(recipe);
    // The first two digits name a subfolder, which keeps single folders small.
    const fs::path entry = _folder / key.substr(0, 2) / key.substr(2);
    // An empty entry is what a power cut leaves.
    if (fs::exists(entry) && !fs::is_empty(entry))
        return readFile(entry);
    // If this throws, nothing is stored.
    std::string bytes = make();
    writeFile(entry, bytes);
    return bytes;
}

} // namespace vuzido::bake
