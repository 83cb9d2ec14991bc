/*
 * Simulates particles in fixed clock steps and draws them as textured quads. start() connects
 * advance() to the animation clock; a step moves the living particles, removes the dead and adds
 * those that emit() makes from the spreads in the config. draw() changes no particle: it works out
 * size, rotation and colour from the age. stop() leaves disconnecting and the COMPLETE event to
 * the advance() that finds emission over and no particle left.
 */
#include "platform/display/particles/ParticleSystem.h"

#include "platform/display/render/Painter.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Runtime.h"

#include <cmath>
#include <numbers>

namespace vuzido {

namespace {

constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;

double mix(double from, double to, double progress) {
    return from + (to - from) * progress;
}

Color mix(Color from, Color to, double progress) {
    const auto component = [&](float Color::*channel) {
        return static_cast<float>(mix(from.*channel, to.*channel, progress));
    };
    return {component(&Color::red), component(&Color::green), component(&Color::blue), component(&Color::alpha)};
}

// A unit vector. As y points down, a quarter turn gives {0, 1}, so growing angles turn clockwise
// on screen.
Point towards(double angle) {
    return {std::cos(angle), std::sin(angle)};
}

} // namespace

ParticleSystem::ParticleSystem(const ParticleConfig& settings, Texture texture)
    : config(settings), _texture(std::move(texture)) {
    touchable = false;
}

// Calling it again replaces the time left instead of adding to it. The check for a live connection
// keeps advance() from running twice a step.
void ParticleSystem::start(double seconds) {
    _emissionLeft = seconds;
    // A negative maximum would turn into a huge size_t, so it counts as 0.
    _particles.reserve(static_cast<std::size_t>(std::max(config.maxParticles, 0)));
    if (!_ticking.active()) {
        _ticking = Runtime::current().clock().animation.connect(*this, [this] { advance(); });
    }
}

void ParticleSystem::stop(bool clear) {
    _emissionLeft = 0;
    if (clear) {
        _particles.clear();
    }
}

void ParticleSystem::draw(Painter& painter) {
    if (!_texture) {
        return;
    }
    // Puts the middle of the picture at the origin, so that a particle turns and grows about its
    // own position.
    const Matrix centered{.tx = -_texture.width() / 2, .ty = -_texture.height() / 2};
    for (const Particle& particle : _particles) {
        const double progress = particle.age / particle.lifespan;
        // One factor serves both directions, so the picture keeps its proportions. Going from size
        // 32 to 16, a particle halfway through its life has size 24, which on a texture 64 wide is
        // a scale of 0.375.
        const double scale = mix(particle.startSize, particle.endSize, progress) / _texture.width();
        const Point axis = towards(mix(particle.startRotation, particle.endRotation, progress)) * scale;
        const Matrix placed{axis.x, axis.y, -axis.y, axis.x, particle.position.x, particle.position.y};
        painter.texturedQuad(_texture, painter.matrix() * placed * centered,
                             mix(particle.startColor, particle.endColor, progress), config.additive);
    }
}

void ParticleSystem::advance() {
    for (Particle& particle : _particles) {
        move(particle, Clock::STEP_SECONDS);
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifespan; });

    if (isEmitting() && config.lifespan.value > 0) {
        // 100 particles that live 2 seconds make a rate of 50 a second. A step of 0.05 seconds
        // would then owe 2.5: two are born, already 0.03 and 0.01 seconds old, and the 0.5 is
        // carried into the next step.
        const double rate = config.maxParticles / config.lifespan.value;
        for (_particlesOwed += rate * std::min(_emissionLeft, Clock::STEP_SECONDS); _particlesOwed >= 1;
             _particlesOwed -= 1) {
            // Each was due at its own moment within the step; born together they would fly in visible rings.
            Particle particle = emit();
            move(particle, (_particlesOwed - 1) / rate);
            // A birth above the maximum is dropped, not postponed, so no backlog bursts out later.
            if (numParticles() < config.maxParticles && particle.age < particle.lifespan) {
                _particles.push_back(particle);
            }
        }
    }
    _emissionLeft = std::max(_emissionLeft - Clock::STEP_SECONDS, 0.0);

    if (!isEmitting() && _particles.empty()) {
        // Cancelled before the event goes out, so that a listener can call start() and keep the
        // connection it makes.
        _ticking.cancel();
        dispatchEvent(Event::COMPLETE);
    }
}

ParticleSystem::Particle ParticleSystem::emit() const {
    Random& random = randomSource();
    const auto draw = [&](Spread spread) { return spread.value + spread.variance * random.between(-1, 1); };
    const auto drawAngle = [&](Spread degrees) { return draw(degrees) * RADIANS_PER_DEGREE; };
    const auto drawColor = [&](Color base, Color variance) {
        const auto component = [&](float Color::*channel) {
            return static_cast<float>(std::clamp(draw({base.*channel, variance.*channel}), 0.0, 1.0));
        };
        return Color{component(&Color::red), component(&Color::green), component(&Color::blue),
                     component(&Color::alpha)};
    };

    // Drawn once for both modes: it is the direction of flight, or the starting angle on the
    // circle.
    const double bearing = drawAngle(config.angle);
    // A lifespan of at least one step keeps divisions by it finite. The origin stays where the
    // emitter was at birth, so moving the emitter does not shift the centre of the accelerations.
    return {
        .position = {draw({emitter.x, config.emitterVariance.x}), draw({emitter.y, config.emitterVariance.y})},
        .origin = emitter,
        .velocity = towards(bearing) * draw(config.speed),
        .age = 0,
        .lifespan = std::max(draw(config.lifespan), Clock::STEP_SECONDS),
        .radialAcceleration = draw(config.radialAcceleration),
        .tangentialAcceleration = draw(config.tangentialAcceleration),
        .startRadius = draw(config.startRadius),
        .endRadius = draw(config.endRadius),
        .bearing = bearing,
        .turnRate = drawAngle(config.degreesPerSecond),
        .startSize = std::max(draw(config.startSize), 0.0),
        .endSize = std::max(draw(config.endSize), 0.0),
        .startRotation = drawAngle(config.startRotation),
        .endRotation = drawAngle(config.endRotation),
        .startColor = drawColor(config.startColor, config.startColorVariance),
        .endColor = drawColor(config.endColor, config.endColorVariance),
    };
}

void ParticleSystem::move(Particle& particle, double seconds) const {
    particle.age += seconds;
    if (config.radial) {
        particle.bearing += particle.turnRate * seconds;
        const double radius = mix(particle.startRadius, particle.endRadius, particle.age / particle.lifespan);
        // This uses the emitter's present place, so circling particles follow it. The offset is
        // subtracted: bearing 0 and radius 50 put the particle 50 to the left.
        particle.position = emitter - towards(particle.bearing) * radius;
        return;
    }
    const Point away = particle.position - particle.origin;
    // The floor of 0.01 prevents a division by zero at the origin, where this vector is zero and
    // gravity alone acts.
    const Point outwards = away * (1 / std::max(away.length(), 0.01));
    const Point acceleration = config.gravity + outwards * particle.radialAcceleration +
                               Point{-outwards.y, outwards.x} * particle.tangentialAcceleration;
    particle.velocity = particle.velocity + acceleration * seconds;
    particle.position = particle.position + particle.velocity * seconds;
}

} // namespace vuzido
