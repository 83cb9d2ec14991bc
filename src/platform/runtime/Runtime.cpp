#include "platform/runtime/Runtime.h"

#include <cmath>
#include <stdexcept>

namespace vuzido {

namespace {

/// After a longer stall the game slows down rather than leaping ahead of the player.
constexpr int MAX_CATCH_UP_STEPS = 8;
/// Frames of a 60 Hz display arrive a little early or late. Each should still get exactly one step.
constexpr double JITTER_STEPS = 0.2;

Runtime* currentRuntime = nullptr;

} // namespace

Runtime::Runtime(Host& host) : _host(host) {
    if (currentRuntime) {
        throw std::logic_error("only one runtime can exist at a time");
    }
    currentRuntime = this;
}

Runtime::~Runtime() {
    // Destructors may still ask for services or start timers, so this goes on until nothing is left.
    do {
        destroyRetired();
        while (!_services.empty()) {
            drop(_services.back().first);
            destroyRetired();
        }
        const Clock stopped = std::exchange(_clock, {});
        activated.disconnectAll();
        deactivated.disconnectAll();
    } while (!_retired.empty() || !_services.empty());
    currentRuntime = nullptr;
}

bool Runtime::exists() {
    return currentRuntime != nullptr;
}

Runtime& Runtime::current() {
    if (!currentRuntime) {
        throw std::logic_error("no runtime: make a host first");
    }
    return *currentRuntime;
}

int Runtime::advance(double seconds) {
    _owedSeconds = std::min(_owedSeconds + seconds, MAX_CATCH_UP_STEPS * Clock::STEP_SECONDS);
    int steps = 0;
    while (_running && _owedSeconds >= (1 - JITTER_STEPS) * Clock::STEP_SECONDS) {
        _owedSeconds -= Clock::STEP_SECONDS;
        step();
        ++steps;
    }
    if (!_running) {
        _owedSeconds = 0;
    }
    return steps;
}

void Runtime::step() {
    if (_running) {
        _clock.step();
    }
    destroyRetired();
}

void* Runtime::find(std::type_index type) const {
    for (const auto& [known, service] : _services) {
        if (known == type) {
            return service.get();
        }
    }
    return nullptr;
}

void Runtime::drop(std::type_index type) {
    const auto entry =
        std::find_if(_services.begin(), _services.end(), [&](const auto& service) { return service.first == type; });
    if (entry != _services.end()) {
        const auto dropped = std::move(entry->second);
        _services.erase(entry);
    }
}

void Runtime::destroyRetired() {
    while (!_retired.empty()) {
        const auto last = std::move(_retired.back());
        _retired.pop_back();
    }
}

} // namespace vuzido
