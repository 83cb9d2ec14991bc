/// The named particle systems of the game page, in board coordinates, and a pool of them for pops.
#pragma once

#include "game/shell/Embed.h"
#include "platform/display/Sprite.h"
#include "platform/display/particles/ParticleSystem.h"

#include <map>

namespace vuzido {

class ParticlesManager final : public Sprite {
public:
    static ParticlesManager& getInstance();

    /// Fills the pool.
    void init();
    /// Makes a system that fits the screen, its particles `multiplier` times their size. A known id gives the system
    /// that it has.
    ParticleSystem& add(const std::string& id, const Resource& definition, const Resource& picture,
                        double multiplier = 1);
    /// Null for an unknown id.
    ParticleSystem* get(std::string_view id) const;

    void start(std::string_view id, Point position, double seconds = std::numeric_limits<double>::infinity());
    void stop(std::string_view id, bool clear = false);
    void disposeSystem(std::string_view id);

    /// A bubble's burst, from the first system of the pool that is idle. The pool grows when none is.
    ParticleSystem& pop(Color color, Point position);

    /// The next getInstance() gives an empty registry.
    void destroy();

private:
    ParticleSystem& addPopSystem();

    std::map<std::string, Ref<ParticleSystem>, std::less<>> _systems;
    std::vector<Ref<ParticleSystem>> _popEffects;
};

} // namespace vuzido
