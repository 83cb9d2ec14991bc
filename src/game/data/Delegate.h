#pragma once

/// Binds trailing arguments to a function, so that a listener can carry a record or an id:
/// `Delegate::create(f, id)(event)` calls `f(event, id)`.

#include <functional>
#include <utility>

namespace vuzido::Delegate {

template <typename Function, typename... Bound>
auto create(Function func, Bound... params) {
    return [func = std::move(func), params...](auto&&... arguments) -> decltype(auto) {
        return std::invoke(func, std::forward<decltype(arguments)>(arguments)..., params...);
    };
}

} // namespace vuzido::Delegate
