/// Values on their way between C++ and the page's scripts (web/host/). Texts cross as they are, as UTF-8.
#pragma once

#include <emscripten/val.h>
#include <string>
#include <string_view>

namespace vuzido {

using Script = emscripten::val;

/// One of the objects that web/host/services.js hands to the program.
inline Script pageService(const char* name) {
    return Script::module_property("services")[name];
}

/// A window on the program's memory, good for the length of one call: the script must copy what it keeps.
inline Script bytesView(std::string_view bytes) {
    return Script(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data())));
}

} // namespace vuzido
