/// Loads texture atlases, each a picture and the XML description that cuts it into named textures.
///
///     <atlas image="common.png">
///       <texture name="Gem_Bar" x="2" y="2" width="380" height="120" density="2"
///                offsetX="10" offsetY="4" frameWidth="400" frameHeight="128"/>
#pragma once

#include "platform/display/Texture.h"
#include "platform/runtime/Signal.h"

#include <map>

namespace vuzido {

using NamedTextures = std::map<std::string, Texture, std::less<>>;

/// The textures that a description cuts from `page`; nothing when it is malformed or reaches outside the picture.
std::optional<NamedTextures> cutAtlas(const Texture& page, std::string_view description);

class AssetManager final : public Owner {
public:
    void enqueueAtlas(std::string name, std::string pictureUrl, std::string descriptionUrl);
    /// Loads all that is queued, side by side. It ends with `loaded` or with one `failed`, and never inside the call.
    void loadQueue();

    /// Null when no atlas holds it.
    Texture getTexture(std::string_view name) const;
    /// A clip's frames, in name order: the texture of its very name and those of its name and digits (ClipFrames.h).
    std::vector<Texture> getTextures(std::string_view clip) const;
    /// Has the atlases sent to the GPU over the next frames, whether those draw them or not.
    void uploadAhead() const;
    void removeAtlas(std::string_view name);

    Signal<double> progressed; ///< From 0 to 1.
    Signal<const std::string&> atlasAdded;
    Signal<> loaded;
    Signal<const std::string&> failed; ///< The path of the file that could not be loaded or read.

protected:
    void retire() override { _loading.release(); }

private:
    struct Job {
        std::string name;
        std::string pictureUrl;
        std::string descriptionUrl;
        Texture page;
        std::optional<std::string> description;
    };

    void load(const std::shared_ptr<Job>& job);
    void download(const std::string& url, std::function<void(std::string)> onArrival);
    void advance(const Job& job);
    void fail(const std::string& url);

    std::vector<std::shared_ptr<Job>> _queue;
    std::map<std::string, NamedTextures, std::less<>> _atlases;
    Owner _loading;
    int _stepsDone = 0;
    int _stepsInAll = 0;
};

} // namespace vuzido
