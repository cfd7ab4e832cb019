/*
 * Compiles small effect sources and checks the particle descriptions that come out. Both tests go
 * through compile(), which writes the source as a file, runs the planned jobs and parses each
 * plist they emit, keyed by its output name. Exceptions pass straight through it, and the test of
 * faults relies on that.
 */
#include "tools/content/particles/Particles.h"

#include <gmock/gmock.h>

#include "engine/particles/ParticleDescription.h"
#include "tests/support/Support.h"

using engine::ParticleDescription;

namespace {

std::map<std::string, ParticleDescription> compile(std::string_view source) {
    const auto file = test::writeResource("sources/particles/a.particles", source);
    std::map<std::string, ParticleDescription> effects;
    for (const content::Job& job : content::planParticles(file.parent_path().parent_path())) {
        job.run([&](std::string_view name, std::string_view bytes) {
            effects.emplace(name, ParticleDescription::from(engine::parsePlist(bytes).value()));
        });
    }
    return effects;
}

TEST(ParticleSources, AnEffectInheritsWhatItDoesNotSet) {
    const auto effects = compile(R"(
        effect res/fx/ring.plist : base  # The base may come later.
            size 8; radius 90 -> 10~2; duration forever; blend add
        effect base
            picture dot.png; count 30; life 1~0.5
            size 20~4 -> 2~1; gravity 0,-500
            color #ff0000 ~ #000033 -> #00ff0000
    )");
    // Only the effect named as a .plist is emitted. The base merely lends its settings, and res/
    // is dropped from the name.
    ASSERT_EQ(effects.size(), 1u);
    const ParticleDescription& ring = effects.at("fx/ring.plist");
    EXPECT_EQ(ring.picture, "dot.png");
    EXPECT_EQ(ring.gravity, engine::Vec2(0, -500));
    EXPECT_EQ(ring.startColor.variance, (engine::ColorF{0, 0, 0.2f, 0}));
    EXPECT_EQ(ring.endColor.mean, (engine::ColorF{0, 1, 0, 0}));
    // What an effect sets replaces the inherited value whole: size 8 drops the ~4 and also the ->
    // 2~1 of the base.
    EXPECT_EQ(ring.startSize.variance, 0);
    EXPECT_EQ(ring.endSize.mean, ParticleDescription::kSameAsStart);
    EXPECT_EQ(ring.mode, engine::EmitterMode::Radius);
    EXPECT_EQ(ring.endRadius.variance, 2);
    EXPECT_EQ(ring.duration, ParticleDescription::kEndless);
    // A count of 30 over the longest life, 1 + 0.5, gives 20.
    EXPECT_EQ(ring.emissionRate, 20);
    EXPECT_TRUE(ring.additive);
}

TEST(ParticleSources, AFaultNamesItsLine) {
    for (const char* source :
         {"\nspeed 3", "effect a\nspead 3", "effect a\nspeed fast", "effect a\nspeed 1 -> 2", "effect a\nsize 1 ~",
          "effect a\nlife -1", "effect a\ncolor #ff", "effect a\ngravity 5", "effect a\nblend odd",
          "effect a\neffect a", "\neffect a : b", "\neffect a : a", "\neffect", "\neffect unfinished.plist"}) {
        EXPECT_THAT([&] { compile(source); },
                    testing::ThrowsMessage<content::SourceError>(testing::HasSubstr("a.particles:2: ")))
            << source;
    }
}

}  // namespace
