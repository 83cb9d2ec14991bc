/// Ownership of a C library's object.
///
///     Handle<SDL_Window, SDL_DestroyWindow> window(SDL_CreateWindow(...));
#pragma once

#include <memory>

namespace vuzido {

template <auto Release>
struct Releaser {
    template <class T>
    void operator()(T* object) const {
        Release(object);
    }
};

template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

} // namespace vuzido
