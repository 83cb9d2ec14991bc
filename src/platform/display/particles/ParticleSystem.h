/// An emitter and its particles. It follows the clock by itself while it has anything to do, takes no touches, has
/// no extent, and sends Event::COMPLETE when its last particle has died.
///
///     auto burst = add<ParticleSystem>(ParticleConfig::parse(document), texture);
///     burst->emitter = {100, 200};
///     burst->start(0.1);
#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"
#include "platform/display/particles/ParticleConfig.h"

#include <limits>

namespace vuzido {

class ParticleSystem final : public DisplayObject {
public:
    ParticleSystem(const ParticleConfig& settings, Texture texture);

    /// Emits for that long, or until stopped.
    void start(double seconds = std::numeric_limits<double>::infinity());
    /// Stops emitting; the particles live out their lives unless cleared.
    void stop(bool clear = false);

    bool isEmitting() const { return _emissionLeft > 0; }
    int numParticles() const { return static_cast<int>(_particles.size()); }

    Rect boundsUnder(const Matrix& matrix) const override { return matrix.apply(Rect{}); }
    void draw(Painter& painter) override;

    /// Changes apply to the particles emitted from then on.
    ParticleConfig config;
    Point emitter;

private:
    struct Particle {
        Point position, origin, velocity;
        double age, lifespan;
        double radialAcceleration, tangentialAcceleration;
        double startRadius, endRadius, bearing, turnRate;
        double startSize, endSize, startRotation, endRotation;
        Color startColor, endColor;
    };

    void advance();
    Particle emit() const;
    void move(Particle& particle, double seconds) const;

    Texture _texture;
    std::vector<Particle> _particles;
    double _emissionLeft = 0;
    double _particlesOwed = 0;
    Binding _ticking;
};

} // namespace vuzido
