/*
 * Keeps one atlas loader for each id and turns the signals of its AssetManager into events. Files
 * are queued with enqueue(), then load() starts them, and PROGRESS, READY or FAILED tells the
 * listeners how it goes.
 */
#include "game/shell/Assets.h"

#include "game/data/Config.h"
#include "platform/logger/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Url.h"

namespace vuzido {

namespace {

auto& loaders() {
    return Runtime::service<std::map<std::string, Ref<Assets>, std::less<>>>();
}

} // namespace

void Assets::startEmpty() {
    _manager = make<AssetManager>();
    _ratio = 0;
    _manager->atlasAdded.connect(*this, [this](const std::string& name) { log(*this, "Adding atlas '{}'", name); });
    _manager->loaded.connect(*this, [this] { dispatchEvent(READY); });
    _manager->progressed.connect(*this, [this](double ratio) {
        // Stored before the event goes out, because listeners read ratio() while handling it.
        _ratio = ratio;
        dispatchEvent(PROGRESS);
    });
    _manager->failed.connect(*this, [this](const std::string& file) {
        _failedFile = file;
        dispatchEvent(FAILED);
    });
}

Assets& Assets::getInstance(std::string_view id) {
    const auto known = loaders().find(id);
    // Makes the loader on first use. The map holds it, so do not keep the reference across
    // killInstance() for that id.
    return *(known != loaders().end() ? known : loaders().emplace(id, make<Assets>()).first)->second;
}

void Assets::killInstance(std::string_view id) {
    const auto known = loaders().find(id);
    if (known == loaders().end()) {
        return;
    }
    loaders().erase(known);
    log("Kill Instance : {}, instance : null", id);
    for (const auto& other : loaders()) {
        log("other instances : {}", other.first);
    }
}

void Assets::enqueue(std::string_view name, std::string_view path, std::string_view ext) {
    const auto address = [&](std::string_view extension) {
        // Queuing "menu" from "atlas/menu/HD" asks for atlas/menu/HD/menu.png and menu.xml. The
        // version in the query changes the address, so a new version is not served from an old
        // cache entry.
        return fmt::format("{}/{}.{}?version={}", path, Url::encode(name), extension, Config::CACHE_VERSION);
    };
    _manager->enqueueAtlas(std::string(name), address(ext), address("xml"));
}

} // namespace vuzido
