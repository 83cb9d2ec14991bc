/*
 * Looks resources up by name in the baked table, anew on each call.
 */
#include "game/shell/Embed.h"

namespace vuzido {
namespace {

Embed::File find(std::string_view name) {
    for (const Embed::File& file : Embed::files())
        if (file.name == name)
            return file;
    // An unknown name gives empty bytes and a density of 1 instead of a failure.
    return {name, {}, 1};
}

} // namespace

std::string_view Resource::bytes() const {
    return find(name).bytes;
}

double Resource::density() const {
    return find(name).density;
}

} // namespace vuzido
