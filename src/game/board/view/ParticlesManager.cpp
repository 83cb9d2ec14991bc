/*
 * Keeps particle systems in a map by id, with a second list of those that serve as the pop pool.
 * add() creates a system and scales it once; start() and stop() then work on it by id. pop() needs
 * no id: it takes a system that is not emitting, or has addPopSystem() make one through the same
 * add().
 */
#include "game/board/view/ParticlesManager.h"

#include "game/shell/BuiltIn.h"
#include "game/shell/ST.h"
#include "platform/logger/Log.h"
#include "platform/runtime/Runtime.h"

namespace vuzido {

namespace {

constexpr std::size_t POP_SYSTEMS = 40;
constexpr double POP_SIZE = 0.3;
constexpr double POP_SECONDS = 0.1;

void scale(Spread& spread, double factor) {
    // Value and variance grow together, so 10 with a variance of 2 becomes 20 with 4 at a factor
    // of 2.
    spread = {spread.value * factor, spread.variance * factor};
}

/// By the same factor as the bubbles, so that a burst covers as many of them on every screen.
void fitToScreen(ParticleConfig& config, double multiplier) {
    scale(config.startSize, asw(multiplier));
    scale(config.endSize, asw(multiplier));
    // Speeds and accelerations are lengths over time. They are scaled like the sizes so that paths
    // keep their shape; times and angles stay as they are.
    for (Spread* length : {&config.speed, &config.radialAcceleration, &config.tangentialAcceleration}) {
        scale(*length, asw());
    }
    config.emitterVariance = config.emitterVariance * asw();
    config.gravity = config.gravity * asw();
}

} // namespace

ParticlesManager& ParticlesManager::getInstance() {
    return Runtime::service<ParticlesManager>();
}

void ParticlesManager::init() {
    // A second call finds the pool full and adds nothing.
    while (_popEffects.size() < POP_SYSTEMS) {
        addPopSystem();
    }
}

ParticleSystem& ParticlesManager::add(const std::string& id, const Resource& definition, const Resource& picture,
                                      double multiplier) {
    Ref<ParticleSystem>& system = _systems[id];
    // The scaling is done only for a new system. Repeating it for a known id would multiply its
    // sizes again.
    if (!system) {
        system = addChild(BuiltIn::particles(definition, picture));
        fitToScreen(system->config, multiplier);
    }
    return *system;
}

ParticleSystem* ParticlesManager::get(std::string_view id) const {
    const auto found = _systems.find(id);
    return found != _systems.end() ? found->second.get() : nullptr;
}

void ParticlesManager::start(std::string_view id, Point position, double seconds) {
    if (ParticleSystem* system = get(id)) {
        system->emitter = position;
        system->start(seconds);
    } else {
        // Starting an unknown id is logged, whereas stop() and disposeSystem() pass over one in
        // silence.
        error("no particles created for {}", id);
    }
}

void ParticlesManager::stop(std::string_view id, bool clear) {
    if (ParticleSystem* system = get(id)) {
        system->stop(clear);
    }
}

void ParticlesManager::disposeSystem(std::string_view id) {
    if (const auto found = _systems.find(id); found != _systems.end()) {
        // The system leaves the display before the map lets go of it. The id can then be added
        // afresh, with the definition's own settings.
        found->second->removeFromParent(true);
        _systems.erase(found);
    }
}

ParticleSystem& ParticlesManager::pop(Color color, Point position) {
    const auto idle =
        std::find_if(_popEffects.begin(), _popEffects.end(), [](const auto& one) { return !one->isEmitting(); });
    ParticleSystem& system = idle != _popEffects.end() ? **idle : addPopSystem();
    system.config.startColor = system.config.endColor = color;
    system.emitter = position;
    system.start(POP_SECONDS);
    return system;
}

void ParticlesManager::destroy() {
    // The count is read first, since no member may be used once the service is dropped.
    log("popEffects : {}", _popEffects.size());
    removeFromParent(true);
    Runtime::dropService<ParticlesManager>();
    log("end destroy particles");
}

ParticleSystem& ParticlesManager::addPopSystem() {
    // The pool's size gives the next free name: pop_0 to pop_39 from init(), then pop_40 when the
    // pool grows.
    ParticleSystem& system =
        add(fmt::format("pop_{}", _popEffects.size()), Embed::P_POP_PEX, Embed::P_POP_TEX, POP_SIZE);
    // The list holds references, so its growth does not move a system that a caller has in hand.
    _popEffects.push_back(share(system));
    return system;
}

} // namespace vuzido
