/*
 * Builds the SVG document for one texture by walking its source nodes and emitting plain elements
 * into a new tree. Template calls, slots, rigs, keys and lettering are replaced as they are met,
 * with expressions evaluated in the scope of the node at hand. Once the content stands, it is
 * posed, and definitions are added until no reference is left unresolved. The rig, the call
 * counter and the definitions are shared state of one expansion, so the order of these steps
 * matters.
 */
#include "bake/svg/Expander.h"

#include "bake/svg/References.h"
#include "bake/svg/Rig.h"

#include <fmt/core.h>

#include <sstream>
#include <utility>

namespace vuzido::bake {
namespace {

using Names = std::set<std::string_view>;

// Directly below the root of a source these are skipped, as they draw nothing themselves. Inside a
// defs element they are passed over too, but anywhere else they are an error.
const Names DECLARING = {"template", "pose", "include"};
const Names SVG_ELEMENTS = {"circle",  "clipPath",       "defs",     "desc",           "ellipse", "filter", "g",
                            "line",    "linearGradient", "marker",   "mask",           "option",  "part",   "path",
                            "pattern", "polygon",        "polyline", "radialGradient", "rect",    "stop",   "svg",
                            "symbol",  "text",           "title",    "tspan",          "use"};
/// What a call may set on the group around a template, besides placing it.
const Names GROUP_ATTRIBUTES = {
    "id",     "class",        "style",           "opacity",        "filter",       "clip-path",      "mask", "fill",
    "stroke", "stroke-width", "stroke-linejoin", "stroke-linecap", "fill-opacity", "stroke-opacity", "color"};
// The order here is the order in the transform attribute, where the rightmost entry acts on the
// shape first. A call with x 10 and scale 2 gives "translate(10 0) scale(2) ", so the scale does
// not multiply the offset.
const std::pair<const char*, const char*> PLACING[] = {{"transform", "{} "},
                                                       {"x", "translate({} 0) "},
                                                       {"y", "translate(0 {}) "},
                                                       {"rotate", "rotate({}) "},
                                                       {"scale", "scale({}) "}};
const std::map<std::string, double> ANCHORS = {{"start", 0}, {"middle", 0.5}, {"end", 1}};
constexpr std::string_view PROP = "noto:";

/// A template call in progress, for the `<slot/>` in its body.
struct Caller {
    // A slot expands the children of this node in the scope below, which is that of the place of
    // the call and not that of the template.
    pugi::xml_node call;
    Scope scope;
    // The call around this one, or null. Slot content is expanded with it, so that a slot passed
    // on inside a call refers to the next template outwards instead of to itself again.
    const Caller* outer;
};

// Serves a single expansion: run() uses up the rig and the collected definitions, so each texture
// needs its own instance.
class Expander final {
public:
    Expander(Library& library, const TextureSource& texture)
        : _library(library), _texture(texture), _declared(*texture.declarations), _definitions(*texture.definitions),
          _walker(library, _definitions), _rig(texture.time, texture.loops) {}

    std::string run() {
        pugi::xml_document document;
        pugi::xml_node svg = document.append_child("svg");
        svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
        svg.append_attribute("preserveAspectRatio") = "none";
        // Unless the texture has its own viewBox, the drawing units follow the width and height
        // variables of its scope.
        svg.append_attribute("viewBox") =
            _walker.text(_texture.node, "viewBox", _texture.scope, "0 0 {width} {height}").c_str();
        for (const pugi::xml_node style : _declared.styles)
            svg.append_copy(style);
        pugi::xml_node content = svg.append_child("g");
        // Attributes outside this set, such as those that describe the texture itself, are left
        // out silently here, whereas a template call rejects unknown ones.
        for (const pugi::xml_attribute attribute : _texture.node.attributes())
            if (GROUP_ATTRIBUTES.contains(attribute.name()))
                copy(attribute, content, _texture.scope);
        // The scope that the walk hands back is kept, because definitions are expanded later and
        // need it.
        const Scope scope = children(_texture.node, content, _texture.scope, nullptr);
        _rig.pose(content);
        addDefinitions(svg, scope);
        // Must come after the definitions, since a keyed part may exist only in one of them.
        _rig.checkAllPartsFound();
        std::ostringstream text;
        document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
        return text.str();
    }

private:
    Scope children(pugi::xml_node from, pugi::xml_node into, const Scope& scope, const Caller* caller) {
        return _walker.walk(from, scope, [&](pugi::xml_node node, Scope& inner) { emit(node, into, inner, caller); });
    }

    // The order of the tests sets precedence. Text nodes come first because they have no name, and
    // a declared template wins over a built-in element of the same name. A slot outside of any
    // call matches no branch and ends in the error.
    void emit(pugi::xml_node node, pugi::xml_node into, const Scope& scope, const Caller* caller) {
        const std::string_view name = node.name();
        const bool isTop = node.parent() == node.root().first_child();
        if (node.type() != pugi::node_element)
            into.append_child(pugi::node_pcdata).set_value(_walker.text(node.value(), scope).c_str());
        else if (isTop && (DECLARING.contains(name) || name == "style"))
            return;
        else if (const auto called = _declared.templates.find(name); called != _declared.templates.end())
            call(called->second, node, into, scope, caller);
        else if (name == "slot" && caller)
            children(caller->call, into, caller->scope, caller->outer);
        else if (name == "key")
            key(node, scope);
        else if (name == "rig")
            rig(node, into, scope, caller);
        else if (name == "lettering")
            lettering(node, into, scope);
        else if (name == "style")
            into.append_copy(node);
        else if (SVG_ELEMENTS.contains(name) || name.starts_with("fe"))
            children(node, element(node, into, scope), scope, caller);
        else if (!DECLARING.contains(name) || node.parent().name() != std::string_view("defs"))
            throw std::runtime_error(fmt::format("<{}> is neither a drawing element nor a known template", name));
    }

    pugi::xml_node element(pugi::xml_node node, pugi::xml_node into, const Scope& scope) {
        pugi::xml_node made = into.append_child(node.name());
        for (const pugi::xml_attribute attribute : node.attributes())
            copy(attribute, made, scope);
        return made;
    }

    // An attribute whose text comes out empty is dropped, which lets an expression switch it off.
    // Links lose any namespace prefix, and a value that starts with the prop prefix gains a "#",
    // so that it becomes a local reference that addDefinitions can resolve.
    void copy(pugi::xml_attribute attribute, pugi::xml_node to, const Scope& scope) {
        const std::string_view name = attribute.name();
        if (name == "if")
            return;
        const bool isLink = name.ends_with("href");
        const std::string value = _walker.text(attribute.value(), scope);
        if (!value.empty())
            to.append_attribute(isLink ? "href" : attribute.name()) =
                (isLink && value.starts_with(PROP) ? "#" + value : value).c_str();
    }

    // Expands the body into a group of its own, then applies what the call sets on that group. The
    // body sees the scope that bind() makes from the arguments, while the attributes of the call
    // are evaluated in the scope of the caller.
    void call(pugi::xml_node declaration, pugi::xml_node node, pugi::xml_node into, const Scope& scope,
              const Caller* outer) {
        pugi::xml_node group = into.append_child("g");
        const Caller caller{node, scope, outer};
        children(declaration, group, _walker.bind(declaration, node, scope), &caller);
        // Done before the attributes of the call are copied, so an id or filter set on the call
        // itself keeps its name. The counter rises only after the body is expanded, so an inner
        // call has a lower number than the one around it.
        makeIdsPrivate(group, fmt::format("-{}", ++_calls));

        std::string transform;
        // Collects the names that the loop below must not treat as group attributes; a condition
        // is never output.
        Names placing = {"if"};
        for (const auto& [name, pattern] : PLACING) {
            placing.insert(name);
            // A template that declares a parameter of this name receives the value itself and is
            // not moved by it.
            if (node.attribute(name) && !hasParameter(declaration, name))
                transform += fmt::format(fmt::runtime(pattern), _walker.text(node, name, scope));
        }
        if (!transform.empty())
            group.append_attribute("transform") = transform.c_str();
        for (const pugi::xml_attribute attribute : node.attributes()) {
            if (hasParameter(declaration, attribute.name()) || placing.contains(attribute.name()))
                continue;
            if (!GROUP_ATTRIBUTES.contains(attribute.name()))
                throw std::runtime_error(fmt::format("<{}> has no parameter \"{}\"", node.name(), attribute.name()));
            copy(attribute, group, scope);
        }
    }

    /// Keeps the keys and parts inside to themselves, so that the figures of one picture can be posed differently.
    void rig(pugi::xml_node node, pugi::xml_node into, const Scope& scope, const Caller* caller) {
        // The outer rig is set aside while a fresh one gathers the keys inside. Posing and
        // checking must happen before it is put back, because afterwards the inner keys are gone.
        Rig outer = std::exchange(_rig, Rig(_texture.time, _texture.loops));
        pugi::xml_node group = into.append_child("g");
        children(node, group, scope, caller);
        _rig.pose(group);
        _rig.checkAllPartsFound();
        _rig = std::move(outer);
    }

    // Joins the attributes of the named poses, in the order listed, with those of the key, which
    // come last. Ids of poses are left out, as they only name the pose. The joined node belongs to
    // scratch and ceases to exist when this method returns.
    void key(pugi::xml_node node, const Scope& scope) {
        pugi::xml_document scratch;
        pugi::xml_node merged = scratch.append_child("key");
        for (const std::string& name : split(_walker.text(node, "pose", scope))) {
            if (!_declared.poses.contains(name))
                throw std::runtime_error(fmt::format("there is no pose \"{}\"", name));
            for (const pugi::xml_attribute attribute : _declared.poses.at(name).attributes())
                if (attribute.name() != std::string_view("id"))
                    copy(attribute, merged, scope);
        }
        for (const pugi::xml_attribute attribute : node.attributes())
            copy(attribute, merged, scope);
        _rig.addKey(merged);
    }

    // Starts from a full copy with evaluated attributes, then takes out those that only lettering
    // understands. Whatever remains, such as fill or stroke, ends up on the finished path.
    void lettering(pugi::xml_node node, pugi::xml_node into, const Scope& scope) {
        pugi::xml_node path = element(node, into, scope);
        path.set_name("path");
        const auto take = [&](const char* name, const char* fallback) {
            // The value must become a string before the attribute is removed, since the removal
            // frees the text that as_string points to.
            std::string value = path.attribute(name).as_string(fallback);
            path.remove_attribute(name);
            return value;
        };
        const std::string anchor = take("anchor", "middle");
        if (!ANCHORS.contains(anchor))
            throw std::runtime_error("an anchor is start, middle or end");
        const Lettering lettering{take("text", ""),
                                  toNumber(take("x", "0")),
                                  toNumber(take("y", "0")),
                                  toNumber(take("size", "32")),
                                  ANCHORS.at(anchor),
                                  toNumber(take("fit", "0")),
                                  toNumber(take("spacing", "0")),
                                  toNumber(take("arc", "0"))};
        path.append_attribute("d") = _library.typeface(take("font", "Lilita One")).outline(lettering).c_str();
    }

    /// Adds whatever the picture refers to without holding it, and then what those definitions refer to.
    void addDefinitions(pugi::xml_node svg, const Scope& scope) {
        pugi::xml_node defs = svg.append_child("defs");
        std::set<std::string> added;
        // Added definitions may hold references of their own, so the search repeats over the whole
        // document until a round finds nothing.
        for (auto missing = unresolvedIds(svg); !missing.empty(); missing = unresolvedIds(svg)) {
            for (const std::string& id : missing) {
                // An id still missing after a round that tried to add it has no source. This also
                // guarantees that the loop ends.
                if (!added.insert(id).second)
                    throw std::runtime_error(fmt::format("nothing has the id \"{}\"", id));
                addDefinition(id, defs, scope);
            }
            // The parts that this round brought in were not there when the content was posed.
            _rig.pose(defs);
        }
    }

    // Looks first among definitions made by expressions, then among declared ones, then among
    // props. An id found nowhere adds nothing and is reported by the next round of the caller.
    void addDefinition(const std::string& id, pugi::xml_node defs, const Scope& scope) {
        const auto append = [](pugi::xml_node to, const std::string& text) {
            to.append_buffer(text.data(), text.size());
        };
        if (const auto made = _definitions.find(id); made != _definitions.end()) {
            append(defs, made->second);
        } else if (const auto declared = _declared.defs.find(id); declared != _declared.defs.end()) {
            _library.blaming(declared->second, [&] { emit(declared->second, defs, scope, nullptr); });
        } else if (id.starts_with(PROP)) {
            append(defs, fmt::format(R"(<symbol id="{}" viewBox="0 0 128 128">{}</symbol>)", id,
                                     _library.prop(id.substr(PROP.size()))));
            makeIdsPrivate(defs.last_child(), "-" + id);
        }
    }

    Library& _library;
    const TextureSource& _texture;
    const Declarations& _declared;
    // A copy, so that what the expressions of this texture add does not reach the set it was
    // given. It is declared before the walker, which is constructed with it.
    Definitions _definitions;
    Walker _walker;
    Rig _rig;
    int _calls = 0;
};

} // namespace

std::string expand(Library& library, const TextureSource& texture) {
    return library.blaming(texture.node, [&] { return Expander(library, texture).run(); });
}

} // namespace vuzido::bake
