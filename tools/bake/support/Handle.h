/// Ownership of a C library's object: `Handle<cairo_t, cairo_destroy> context(cairo_create(...));`
#pragma once

#include <memory>

namespace vuzido::bake {

template <auto Release>
struct Releaser {
    template <typename T>
    void operator()(T* object) const {
        Release(object);
    }
};

template <typename T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

} // namespace vuzido::bake
