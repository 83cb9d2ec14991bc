/*
 * Reads and replaces the gem count in a progression document by parsing the text anew on each
 * call, and checks a typed count.
 */
#include "admin/backoffice/Progression.h"

#include "platform/runtime/Strings.h"
#include "platform/runtime/Xml.h"

#include <charconv>
#include <sstream>

namespace vuzido::admin::Progression {

namespace {

constexpr char GEMS[] = "ge";

} // namespace

std::string gems(std::string_view document) {
    return Xml::text(XmlDocument(document).root().child(GEMS));
}

std::string withGems(std::string_view document, int count) {
    const XmlDocument parsed(document);
    XmlNode root = parsed.root();
    XmlNode element = root.child(GEMS) ? root.child(GEMS) : root.append_child(GEMS);
    // Whatever the element held goes first, so that the count becomes its whole content.
    element.remove_children();
    element.text().set(count);

    std::ostringstream text;
    root.print(text, "  ");
    return std::string(trim(text.str()));
}

std::optional<int> parseGems(std::string_view text) {
    text = trim(text);
    int count = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), count);
    // "12a" fails because parsing stops before its end, "2147483648" because it overflows; "-5"
    // parses, and is turned down below.
    const bool whole = fault == std::errc() && end == text.data() + text.size();
    return whole && count >= 0 ? std::optional(count) : std::nullopt;
}

} // namespace vuzido::admin::Progression
