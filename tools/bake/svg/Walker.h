/// The control elements of art sources (`let`, `repeat`, `if`, a template's parameters), the same among a sheet's
/// textures as inside a picture.
#pragma once

#include "bake/svg/Expression.h"
#include "bake/svg/Library.h"

#include <functional>

namespace vuzido::bake {

/// What a source and its includes declare, by name. A later declaration replaces an earlier one.
struct Declarations {
    std::map<std::string, pugi::xml_node, std::less<>> templates, poses, defs;
    std::vector<pugi::xml_node> styles;
};

class Walker final {
public:
    /// May enlarge the scope for the nodes that follow.
    using Visit = std::function<void(pugi::xml_node, Scope&)>;

    Walker(Library& library, Definitions& definitions) : _library(library), _definitions(definitions) {}

    /// Visits the children that remain once the control elements have had their effect. Gives the scope at the end.
    Scope walk(pugi::xml_node parent, Scope scope, const Visit& visit);

    /// The scope of a template's body: its parameters, from the call or else from their defaults.
    Scope bind(pugi::xml_node declaration, pugi::xml_node call, const Scope& scope);

    std::string text(std::string_view raw, const Scope& scope) { return interpolate(raw, scope, _definitions); }
    std::string text(pugi::xml_node node, const char* attribute, const Scope& scope, const char* fallback = "") {
        return text(node.attribute(attribute).as_string(fallback), scope);
    }
    double number(pugi::xml_node node, const char* attribute, const Scope& scope, const char* fallback = "") {
        return toNumber(text(node, attribute, scope, fallback));
    }

private:
    void step(pugi::xml_node node, Scope& scope, const Visit& visit);
    void repeat(pugi::xml_node node, const Scope& scope, const Visit& visit);

    Library& _library;
    Definitions& _definitions;
    int _depth = 0;
};

/// Whether a template's declaration has a parameter of that name.
bool hasParameter(pugi::xml_node declaration, const char* name);

} // namespace vuzido::bake
