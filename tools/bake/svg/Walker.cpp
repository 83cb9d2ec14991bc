#include "bake/svg/Walker.h"

namespace vuzido::bake {
namespace {

constexpr int DEEPEST = 200;

} // namespace

Scope Walker::walk(pugi::xml_node parent, Scope scope, const Visit& visit) {
    if (++_depth > DEEPEST)
        throw std::runtime_error("a template calls itself without end");
    for (const pugi::xml_node node : parent.children())
        _library.blaming(node, [&] { step(node, scope, visit); });
    --_depth;
    return scope;
}

void Walker::step(pugi::xml_node node, Scope& scope, const Visit& visit) {
    if (const std::string_view condition = node.attribute("if").value(); !condition.empty()) {
        const Value value =
            condition.starts_with('{') ? text(condition, scope) : evaluate(condition, scope, _definitions);
        if (!value.isTrue())
            return;
    }
    const std::string_view name = node.name();
    if (name == "let") {
        for (const pugi::xml_attribute attribute : node.attributes())
            if (attribute.name() != std::string_view("if"))
                scope = scope.with(attribute.name(), text(attribute.value(), scope));
    } else if (name == "repeat") {
        repeat(node, scope, visit);
    } else {
        visit(node, scope);
    }
}

void Walker::repeat(pugi::xml_node node, const Scope& scope, const Visit& visit) {
    if (!node.attribute("each")) {
        const double count = number(node, "count", scope);
        for (double index = 0; index < count; ++index)
            walk(node, scope.with(node.attribute("as").as_string("i"), index), visit);
        return;
    }
    const std::vector<std::string> names = split(node.attribute("as").as_string("item"));
    const std::string list = text(node, "each", scope);
    const bool hasRows = names.size() > 1 || list.find(';') != list.npos;
    double index = 0;
    for (const std::string& row : hasRows ? split(list, ";") : split(list)) {
        const std::vector<std::string> values = row.find(',') != row.npos ? split(row, ",")
                                                : names.size() > 1        ? split(row)
                                                                          : std::vector{row};
        if (values.size() != names.size())
            throw std::runtime_error("\"" + row + "\" has not one value for each name");
        Scope inner = scope.with(node.attribute("index").as_string("i"), index++);
        for (std::size_t column = 0; column < names.size(); ++column)
            inner = inner.with(names[column], values[column]);
        walk(node, inner, visit);
    }
}

Scope Walker::bind(pugi::xml_node declaration, pugi::xml_node call, const Scope& scope) {
    Scope inner = scope;
    for (const pugi::xml_attribute parameter : declaration.attributes()) {
        if (!hasParameter(declaration, parameter.name()))
            continue;
        const pugi::xml_attribute given = call.attribute(parameter.name());
        inner = inner.with(parameter.name(), given ? text(given.value(), scope) : text(parameter.value(), inner));
    }
    return inner;
}

bool hasParameter(pugi::xml_node declaration, const char* name) {
    return name != std::string_view("id") && declaration.attribute(name);
}

} // namespace vuzido::bake
