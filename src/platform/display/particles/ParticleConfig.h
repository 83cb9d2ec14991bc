/// What an emitter emits, as a particle-designer file describes it. y points down, and angles are in degrees.
#pragma once

#include "platform/display/Color.h"
#include "platform/runtime/Geometry.h"

#include <string_view>

namespace vuzido {

/// A value that differs from particle to particle by up to `variance` either way.
struct Spread {
    double value = 0;
    double variance = 0;
};

struct ParticleConfig {
    /// What the file lacks keeps its default; a file that does not parse emits nothing.
    static ParticleConfig parse(std::string_view document);

    int maxParticles = 0; ///< With the lifespan, this sets the rate of emission.
    Spread lifespan{1};
    Point emitterVariance;
    Spread angle;
    Spread startSize, endSize;
    Spread startRotation, endRotation;
    Color startColor, endColor;
    Color startColorVariance{0, 0, 0, 0}, endColorVariance{0, 0, 0, 0};
    bool additive = false;

    /// Particles either fly under forces, or circle the emitter while their radius changes.
    bool radial = false;
    Spread speed;
    Point gravity;
    Spread radialAcceleration, tangentialAcceleration;
    Spread startRadius, endRadius;
    Spread degreesPerSecond;
};

} // namespace vuzido
