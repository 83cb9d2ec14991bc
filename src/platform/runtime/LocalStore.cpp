/*
 * Keeps all entries in memory; storage is read once, at construction, and flush() writes the whole
 * object anew.
 */
#include "platform/runtime/LocalStore.h"

#include "platform/runtime/host/Host.h"

namespace vuzido {

LocalStore::LocalStore(std::string name) : _name(std::move(name)) {
    const auto stored = host().storage().load(_name);
    if (!stored) {
        return;
    }
    if (const auto entries = Json::parse(*stored); entries && entries->isObject()) {
        _entries = *entries;
    } else {
        // Valid JSON that is no object, such as a bare number, ends up here too.
        host().storage().setAside(_name);
    }
}

bool LocalStore::flush() {
    return host().storage().save(_name, _entries.dump());
}

} // namespace vuzido
