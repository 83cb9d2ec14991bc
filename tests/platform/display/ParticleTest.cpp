/*
 * Checks how particle definitions are read and how the emitters built from them behave. HALO goes
 * through ParticleConfig::parse, and its fields are compared one by one; the same config then
 * drives a ParticleSystem on the fixture's stage, where host.pass moves time on in milliseconds.
 * The order of those passes matters, since each check belongs to one moment in the emitter's life.
 * The last test parses the definitions listed from Embed and needs no stage.
 */
#include "StageFixture.h"

#include "game/shell/Embed.h"
#include "platform/display/particles/ParticleSystem.h"
#include "platform/runtime/EventDispatcher.h"

namespace vuzido {
namespace {

// Names in the capitals that different editors write, and a radial emitter that adds its light.
constexpr std::string_view HALO = R"(<particleEmitterConfig>
  <emitterType value="1"/>
  <maxParticles value="30"/>
  <particleLifeSpan value="0.5"/>
  <particleLifespanVariance value="0.1"/>
  <sourcePositionVariance x="4" y="6"/>
  <startParticleSize value="20"/>
  <FinishParticleSizeVariance value="3"/>
  <startColor red="1" green="0.5" blue="0.25" alpha="1"/>
  <finishColor red="0" green="0" blue="1" alpha="0"/>
  <gravity x="0" y="-70"/>
  <radialAccelVariance value="9"/>
  <maxRadius value="40"/>
  <minRadius value="5"/>
  <rotatePerSecond value="90"/>
  <blendFuncDestination value="1"/>
</particleEmitterConfig>)";

TEST(ParticleConfig, ReadsNamesInAnyCapitalsAndKeepsDefaultsForWhatIsMissing) {
    const ParticleConfig halo = ParticleConfig::parse(HALO);
    EXPECT_EQ(halo.maxParticles, 30);
    EXPECT_DOUBLE_EQ(halo.lifespan.value, 0.5);
    EXPECT_DOUBLE_EQ(halo.lifespan.variance, 0.1);
    EXPECT_EQ(halo.emitterVariance, (Point{4, 6}));
    EXPECT_DOUBLE_EQ(halo.endSize.variance, 3);
    EXPECT_EQ(halo.startColor, (Color{1, 0.5F, 0.25F, 1}));
    EXPECT_EQ(halo.endColor, (Color{0, 0, 1, 0}));
    EXPECT_EQ(halo.gravity, (Point{0, -70}));
    EXPECT_DOUBLE_EQ(halo.radialAcceleration.variance, 9);
    EXPECT_TRUE(halo.radial && halo.additive);
    EXPECT_DOUBLE_EQ(halo.startRadius.value, 40);
    EXPECT_DOUBLE_EQ(halo.endRadius.value, 5);
    EXPECT_DOUBLE_EQ(halo.degreesPerSecond.value, 90);
    // Not in the file.
    EXPECT_EQ(halo.startColorVariance, (Color{0, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(halo.speed.value, 0);

    // An empty text, one cut off inside a tag and one that is no XML each still give a config,
    // with maxParticles at 0, so callers need no error path.
    for (const std::string_view broken : {"", "<particleEmitterConfig><maxParticles value=", "not xml"}) {
        EXPECT_EQ(ParticleConfig::parse(broken).maxParticles, 0) << broken;
    }
}

struct ParticleSystemTest : StageFixture {};

TEST_F(ParticleSystemTest, AnEmitterFillsUpToItsMostAndReportsWhenItsLastParticleHasDied) {
    const auto system = stage.add<ParticleSystem>(ParticleConfig::parse(HALO), solid(8, 255, 255, 255));
    int completions = 0;
    system->addEventListener(Event::COMPLETE, owner, [&] { ++completions; });
    system->emitter = {100, 100};
    // Emission lasts 1 s, while a particle lives at most 0.5 + 0.1 = 0.6 s. At 500 ms the system
    // is still filling towards its 30; at 1100 ms emission is over; at 1800 ms the last particle,
    // born at about 1000 ms, is dead as well. Completion is therefore counted once, at the end.
    system->start(1);
    host.pass(500);
    EXPECT_GT(system->numParticles(), 20);
    EXPECT_LE(system->numParticles(), 30);
    host.pass(600);
    EXPECT_FALSE(system->isEmitting());
    host.pass(700);
    EXPECT_EQ(system->numParticles(), 0);
    EXPECT_EQ(completions, 1);

    // A file that does not parse is an emitter that emits nothing, and no fault.
    const auto empty = stage.add<ParticleSystem>(ParticleConfig::parse("not xml"), solid(8, 255, 255, 255));
    empty->start(1);
    host.pass(200);
    EXPECT_EQ(empty->numParticles(), 0);
}

TEST(ShippedParticles, EveryDefinitionEmitsSomethingThatCanBeSeen) {
    for (const Resource& definition : {Embed::P_STARS_PEX, Embed::P_LIGHTNING_PEX, Embed::P_PAINT_PEX,
                                       Embed::P_MUSIC_PEX, Embed::P_FIRE_PEX, Embed::P_BOMB_PEX, Embed::P_POP_PEX,
                                       Embed::P_RESULT_STARS_PEX, Embed::P_SPARKLER_PEX, Embed::P_SPECIAL_PEX}) {
        SCOPED_TRACE(definition.name);
        const ParticleConfig config = ParticleConfig::parse(definition.bytes());
        EXPECT_GT(config.maxParticles, 0);
        // The shortest life that the variance allows must still be above zero; HALO's, for
        // instance, would be 0.5 - 0.1 = 0.4.
        EXPECT_GT(config.lifespan.value - config.lifespan.variance, 0);
        // Either end of the life may have size 0 or alpha 0, as when a particle grows or fades in,
        // but not both ends.
        EXPECT_GT(std::max(config.startSize.value, config.endSize.value), 0);
        EXPECT_GT(std::max(config.startColor.alpha, config.endColor.alpha), 0);
    }
}

} // namespace
} // namespace vuzido
