#include "platform/logger/LogText.h"

#include "platform/runtime/Strings.h"

#include <charconv>

namespace vuzido {

std::string qualifiedClassName(const std::type_info& type) {
    // Mangled, a class is its names with their lengths in front: "N6vuzido4MainE". Reading that much by hand keeps
    // the whole demangler out of the web programs.
    std::string_view rest = type.name();
    rest.remove_prefix(rest.starts_with('N') ? 1 : 0);
    std::vector<std::string> names;
    for (std::size_t length = 0;; rest.remove_prefix(length)) {
        const auto [end, failure] = std::from_chars(rest.data(), rest.data() + rest.size(), length);
        if (failure != std::errc()) {
            break;
        }
        rest.remove_prefix(end - rest.data());
        if (!rest.starts_with("_GLOBAL__N")) {
            names.emplace_back(rest.substr(0, length));
        }
    }
    if (names.empty()) {
        return type.name();
    }
    const std::string className = names.back();
    names.pop_back();
    return names.empty() ? className : join(names, ".") + "::" + className;
}

std::string messageText(const Json& message) {
    return message.isText() ? message.text() : message.dump();
}

std::string prefixedText(const Json& message, LogSource source) {
    return source ? "[" + qualifiedClassName(*source) + "] " + messageText(message) : messageText(message);
}

} // namespace vuzido
