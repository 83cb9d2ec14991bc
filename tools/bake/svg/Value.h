/// What an expression yields: a number or a text. Each turns into the other when it is used as such.
#pragma once

#include "bake/support/Text.h"

#include <variant>

namespace vuzido::bake {

class Value final {
public:
    Value(double number) : _content(number) {}
    Value(std::string text) : _content(std::move(text)) {}

    std::optional<double> asNumber() const {
        const auto* text = std::get_if<std::string>(&_content);
        return text ? parseNumber(*text) : std::get<double>(_content);
    }
    double number() const { return _content.index() == 0 ? std::get<double>(_content) : toNumber(text()); }
    std::string text() const {
        return _content.index() == 0 ? formatNumber(number()) : std::get<std::string>(_content);
    }
    bool isTrue() const {
        const std::string spelled = text();
        return !spelled.empty() && spelled != "0" && spelled != "false";
    }

private:
    std::variant<double, std::string> _content;
};

} // namespace vuzido::bake
