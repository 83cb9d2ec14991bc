/// Reading markup: pugixml, with the few queries that our documents need. Missing things read as empty or 0.
#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace vuzido {

using XmlNode = pugi::xml_node;

/// A parsed document. Its nodes are valid while it lives.
class XmlDocument final {
public:
    explicit XmlDocument(std::string_view text);

    /// False when the text was not well-formed; root() is then empty and error() says why.
    explicit operator bool() const { return _error.empty(); }
    const std::string& error() const { return _error; }
    XmlNode root() const;

private:
    pugi::xml_document _document;
    std::string _error;
};

namespace Xml {

/// Every element of that name below `node`, in document order.
std::vector<XmlNode> descendants(XmlNode node, std::string_view name);
/// The element's own text, without the blanks around it.
std::string text(XmlNode node);
std::string attribute(XmlNode node, const char* name);
double number(XmlNode node, const char* attributeName, double fallback = 0);
int integer(XmlNode node, const char* attributeName);

/// Makes a text safe inside an element or a double-quoted attribute.
std::string escape(std::string_view text);

} // namespace Xml

} // namespace vuzido
