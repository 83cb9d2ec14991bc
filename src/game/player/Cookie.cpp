/*
 * Keeps one optional `LocalStore` for the whole run, which `init` opens and the other functions
 * share. Changes made through `write` and `clean` are flushed before they return.
 */
#include "game/player/Cookie.h"

#include "platform/logger/Log.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/Runtime.h"

namespace vuzido::Cookie {
namespace {

constexpr char VERSION_KEY[] = "version";

struct Jar final {
    std::optional<LocalStore> store;
};

std::optional<LocalStore>& store() {
    return Runtime::service<Jar>().store;
}

// Needs an open store; the callers see to that. A failed flush is logged and not reported to them.
void flush() {
    if (!store()->flush())
        warn("The local store could not be written; its entries last for this run only");
}

} // namespace

void init(const std::string& name, const std::string& version, const std::string& path) {
    store().emplace(path.empty() ? name : path + "." + name);
    if (read(VERSION_KEY) != Json(version))
        store()->clear();
    // Has to follow the clearing, which removes the version entry as well.
    write(VERSION_KEY, version);
}

Json read(std::string_view property) {
    return store() ? store()->read(property) : Json();
}

void write(std::string_view property, const Json& value) {
    if (!store())
        return;
    store()->write(property, value);
    flush();
}

bool hasProperty(std::string_view name) {
    return !read(name).isNull();
}

void clean() {
    if (!store())
        return;
    store()->clear();
    flush();
}

} // namespace vuzido::Cookie
