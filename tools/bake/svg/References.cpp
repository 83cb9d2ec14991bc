/*
 * Walks an SVG tree to gather its ids and to find or rewrite what refers to them. Both public
 * functions first collect all the ids below the root and only then look at references, since a
 * reference may stand before the element it names. The root's own id and attributes are left out
 * of both steps.
 */
#include "bake/svg/References.h"

#include <string_view>

namespace vuzido::bake {
namespace {

template <typename Visit>
void forEachBelow(pugi::xml_node root, const Visit& visit) {
    for (const pugi::xml_node node : root.children()) {
        visit(node);
        forEachBelow(node, visit);
    }
}

std::set<std::string> idsBelow(pugi::xml_node root) {
    std::set<std::string> ids;
    forEachBelow(root, [&](pugi::xml_node node) {
        if (const pugi::xml_attribute id = node.attribute("id"))
            ids.insert(id.value());
    });
    return ids;
}

/// Calls `visit(id, end)` for each id that a text refers to, the last first, with the place where it ends.
template <typename Visit>
void forEachReference(std::string_view name, std::string_view text, const Visit& visit) {
    constexpr std::string_view URL = "url(#";
    if (name.ends_with("href") && text.starts_with('#'))
        visit(std::string(text.substr(1)), text.size());
    // Path data holds no references and can be long, so it is not searched.
    if (name == "d")
        return;
    // Going backwards lets a visitor insert text at `end` without shifting the places still to
    // come. In "url(#a) url(#b)" the ends are 14, then 6. A missing bracket makes the id run to
    // the end of the remaining text.
    for (auto at = text.rfind(URL); at != text.npos; at = text.rfind(URL)) {
        const auto start = at + URL.size(), end = std::min(text.find(')', at), text.size());
        visit(std::string(text.substr(start, end - start)), end);
        text = text.substr(0, at);
    }
}

} // namespace

std::set<std::string> unresolvedIds(pugi::xml_node root) {
    const std::set<std::string> ids = idsBelow(root);
    std::set<std::string> unresolved;
    const auto note = [&](const std::string& id, std::size_t) {
        if (!ids.contains(id))
            unresolved.insert(id);
    };
    forEachBelow(root, [&](pugi::xml_node node) {
        forEachReference("", node.value(), note);
        for (const pugi::xml_attribute attribute : node.attributes())
            forEachReference(attribute.name(), attribute.value(), note);
    });
    return unresolved;
}

void makeIdsPrivate(pugi::xml_node root, const std::string& suffix) {
    const std::set<std::string> ids = idsBelow(root);
    if (ids.empty())
        return;
    forEachBelow(root, [&](pugi::xml_node node) {
        for (pugi::xml_attribute attribute : node.attributes()) {
            std::string value = attribute.value();
            if (attribute.name() == std::string_view("id"))
                value += suffix;
            forEachReference(attribute.name(), attribute.value(), [&](const std::string& id, std::size_t end) {
                // An id from outside the tree keeps its name, so shared gradients stay reachable.
                // The search reads the old attribute while `value` changes.
                if (ids.contains(id))
                    value.insert(end, suffix);
            });
            attribute = value.c_str();
        }
    });
}

} // namespace vuzido::bake
