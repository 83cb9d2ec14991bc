/*
 * Fetches a file and hands its body to the decoder, which reports to the same callback.
 */
#include "game/shell/PictureLoader.h"

#include "platform/runtime/Http.h"

namespace vuzido {

void loadPicture(const Owner& owner, const std::string& address, Texture::Completion onDone) {
    // 8 * 1,048,576 = 8,388,608 bytes.
    constexpr std::size_t LARGEST_FILE = 8 << 20;
    fetch(owner, {.url = address, .maxBytes = LARGEST_FILE}, [&owner, onDone = std::move(onDone)](HttpResponse file) {
        if (file.ok()) {
            Texture::decode(owner, std::move(file.body), onDone);
        } else {
            // A failed fetch still answers, with an empty texture.
            onDone({});
        }
    });
}

} // namespace vuzido
