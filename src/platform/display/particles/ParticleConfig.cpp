/*
 * Turns a particle-designer XML document into a ParticleConfig. parse() hands the root of the
 * document to a Reader, which finds child elements by name and converts their attributes into
 * numbers, spreads, points and colours. The order of the elements does not matter, and nothing is
 * kept between calls.
 */
#include "platform/display/particles/ParticleConfig.h"

#include "platform/runtime/Strings.h"
#include "platform/runtime/Xml.h"

#include <algorithm>

namespace vuzido {

namespace {

/// GL_ONE, as the files write it.
constexpr int BLEND_ONE = 1;

/// Editors disagree about capitals ("particleLifeSpan", "particleLifespanVariance"), so names are matched without.
class Reader final {
public:
    explicit Reader(XmlNode root) : _root(root) {}

    double number(const std::string& name, double fallback = 0) const {
        return Xml::number(element(name), "value", fallback);
    }

    // The fallback stands in for the value alone: with a fallback of 1 and both elements missing,
    // the result is 1 with a variance of 0.
    Spread spread(const std::string& name, double fallback = 0) const {
        return {number(name, fallback), number(name + "Variance")};
    }

    Point point(const std::string& name) const {
        return {Xml::number(element(name), "x"), Xml::number(element(name), "y")};
    }

    Color color(const std::string& name, double fallback) const {
        const auto component = [node = element(name), fallback](const char* channel) {
            return static_cast<float>(Xml::number(node, channel, fallback));
        };
        return {component("red"), component("green"), component("blue"), component("alpha")};
    }

private:
    XmlNode element(const std::string& name) const {
        // Setting the 0x20 bit turns an ASCII capital into its small letter: 'S' (0x53) becomes
        // 's' (0x73). Digits have that bit already.
        const auto sameLetter = [](char a, char b) { return (a | ' ') == (b | ' '); };
        return _root.find_child([&](XmlNode child) {
            const std::string_view found = child.name();
            // The lengths must agree too, so "speed" does not find "speedVariance".
            return std::equal(found.begin(), found.end(), name.begin(), name.end(), sameLetter);
        });
    }

    XmlNode _root;
};

} // namespace

ParticleConfig ParticleConfig::parse(std::string_view document) {
    const XmlDocument parsed(document);
    const Reader read(parsed.root());
    // Missing colours fall back to opaque white, and their variances to none. The acceleration
    // variances are read one by one because their elements say "Accel", a name that spread() would
    // not form.
    return {
        .maxParticles = toInt(read.number("maxParticles")),
        .lifespan = read.spread("particleLifespan", 1),
        .emitterVariance = read.point("sourcePositionVariance"),
        .angle = read.spread("angle"),
        .startSize = read.spread("startParticleSize"),
        .endSize = read.spread("finishParticleSize"),
        .startRotation = read.spread("rotationStart"),
        .endRotation = read.spread("rotationEnd"),
        .startColor = read.color("startColor", 1),
        .endColor = read.color("finishColor", 1),
        .startColorVariance = read.color("startColorVariance", 0),
        .endColorVariance = read.color("finishColorVariance", 0),
        .additive = read.number("blendFuncDestination") == BLEND_ONE,
        .radial = read.number("emitterType") != 0,
        .speed = read.spread("speed"),
        .gravity = read.point("gravity"),
        .radialAcceleration = {read.number("radialAcceleration"), read.number("radialAccelVariance")},
        .tangentialAcceleration = {read.number("tangentialAcceleration"), read.number("tangentialAccelVariance")},
        .startRadius = read.spread("maxRadius"),
        .endRadius = read.spread("minRadius"),
        .degreesPerSecond = read.spread("rotatePerSecond"),
    };
}

} // namespace vuzido
