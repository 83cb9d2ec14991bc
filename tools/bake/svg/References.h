/// The ids of an SVG tree and the `href="#id"` and `url(#id)` that refer to them.
#pragma once

#include <pugixml.hpp>

#include <set>
#include <string>

namespace vuzido::bake {

/// The ids that are referred to below `root` and given to nothing there.
std::set<std::string> unresolvedIds(pugi::xml_node root);

/// Appends a suffix to every id below `root` and to the references to it there, so that copies do not clash.
void makeIdsPrivate(pugi::xml_node root, const std::string& suffix);

} // namespace vuzido::bake
