/// The variables in sight at one place of a source. A scope never changes: `with` gives a larger one.
#pragma once

#include "bake/svg/Value.h"

#include <memory>

namespace vuzido::bake {

class Scope final {
public:
    [[nodiscard]] Scope with(std::string name, Value value) const {
        Scope larger;
        larger._newest = std::make_shared<const Variable>(Variable{std::move(name), std::move(value), _newest});
        return larger;
    }

    const Value* find(std::string_view name) const {
        for (const Variable* variable = _newest.get(); variable; variable = variable->older.get())
            if (variable->name == name)
                return &variable->value;
        return nullptr;
    }

private:
    struct Variable {
        std::string name;
        Value value;
        std::shared_ptr<const Variable> older;
    };
    std::shared_ptr<const Variable> _newest;
};

} // namespace vuzido::bake
