/// A named loader of texture atlases. Screens go through Atlas, which keeps one of these for each group.
#pragma once

#include "platform/display/AssetManager.h"
#include "platform/runtime/EventDispatcher.h"

namespace vuzido {

class Assets final : public EventDispatcher {
public:
    static constexpr std::string_view READY = "onAssetsLoaded";
    static constexpr std::string_view PROGRESS = "onAssetsProgress";
    static constexpr std::string_view FAILED = "onAssetsFailed";

    Assets() { startEmpty(); }
    static Assets& getInstance(std::string_view id = "default");
    /// The next getInstance() of that id gives a new, empty loader.
    static void killInstance(std::string_view id = "default");

    /// Queues the picture `path/name.ext` and its description `path/name.xml`.
    void enqueue(std::string_view name, std::string_view path, std::string_view ext = "png");
    void load() { _manager->loadQueue(); }

    double ratio() const { return _ratio; }
    /// After FAILED: the file that could not be loaded or read.
    const std::string& failedFile() const { return _failedFile; }

    Texture getTexture(std::string_view name) const { return _manager->getTexture(name); }
    std::vector<Texture> getTextures(std::string_view clip) const { return _manager->getTextures(clip); }
    void uploadAhead() const { _manager->uploadAhead(); }
    void removeTextureAtlas(std::string_view name) { _manager->removeAtlas(name); }
    /// Lets go of every atlas, and abandons what is still loading.
    void destroy() { startEmpty(); }

private:
    void startEmpty();

    Ref<AssetManager> _manager;
    double _ratio = 0;
    std::string _failedFile;
};

} // namespace vuzido
