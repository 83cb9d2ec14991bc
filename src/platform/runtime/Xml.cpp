/*
 * Wraps pugixml for reading markup. A document is parsed once, in its constructor, and the error
 * text kept there decides whether root() hands out anything. The Xml functions then work on any
 * node, and number() feeds integer().
 */
#include "platform/runtime/Xml.h"

#include "platform/runtime/Strings.h"

#include <fmt/core.h>

namespace vuzido {

XmlDocument::XmlDocument(std::string_view text) {
    const auto result = _document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        _error = fmt::format("{} at byte {}", result.description(), result.offset);
    }
}

XmlNode XmlDocument::root() const {
    // After a failed parse pugixml can keep the part it had read, so the error check keeps that
    // partial tree from callers.
    return *this ? _document.document_element() : XmlNode();
}

std::vector<XmlNode> Xml::descendants(XmlNode node, std::string_view name) {
    std::vector<XmlNode> found;
    node.find_node([&](XmlNode candidate) {
        if (candidate.type() == pugi::node_element && candidate.name() == name) {
            found.push_back(candidate);
        }
        // False tells find_node to go on; true would end the walk at the first match.
        return false;
    });
    return found;
}

std::string Xml::text(XmlNode node) {
    std::string text;
    // Only direct children count, and an element's own value is empty: "<a>x <b>y</b>z</a>" gives
    // "x z".
    for (const XmlNode child : node.children()) {
        text += child.value();
    }
    return std::string(trim(text));
}

std::string Xml::attribute(XmlNode node, const char* name) {
    return node.attribute(name).value();
}

double Xml::number(XmlNode node, const char* attributeName, double fallback) {
    return parseNumber(node.attribute(attributeName).value()).value_or(fallback);
}

int Xml::integer(XmlNode node, const char* attributeName) {
    return toInt(number(node, attributeName));
}

std::string Xml::escape(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        switch (character) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += character;
        }
    }
    return escaped;
}

} // namespace vuzido
